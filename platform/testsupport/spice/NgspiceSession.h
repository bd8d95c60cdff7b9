#pragma once
// One in-process libngspice for the benchmarks that run a model side by side
// with the circuit simulator: initialised once and quietly, netlists loaded
// from lines (their .control block left out, the analysis run by command),
// setcirc, an AC analysis with its frequency and complex output vectors read
// back, the plots destroyed.  Needs <ngspice/sharedspice.h> and libngspice.
#include <ngspice/sharedspice.h>

#include <algorithm>
#include <cctype>
#include <complex>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lab::spice {

// A netlist as a file gives it: the cards, and the lines of its control block.
struct Netlist {
    std::vector<std::string> cards;    // title first, .end last
    std::vector<std::string> control;  // between .control and .endc

    // The AC analysis the netlist asks for, as a command ("ac lin 201 400k
    // 600k"): its .ac card, else the last ac line of its control block.
    std::string analysis() const
    {
        for (const auto& c : cards)
            if (lower(c).rfind(".ac ", 0) == 0)
                return c.substr(1);
        std::string found;
        for (const auto& c : control)
            if (lower(c).rfind("ac ", 0) == 0)
                found = c;
        if (found.empty())
            throw std::runtime_error("netlist without an AC analysis: " + title());
        return found;
    }

    // The node whose voltage the control block prints or writes last
    // ("print mag(v(n))", "wrdata x vm(in) vm(f)" → "n", "f").
    std::string output() const
    {
        std::string node;
        for (const auto& c : control) {
            const std::string l = lower(c);
            if (l.rfind("print", 0) != 0 && l.rfind("wrdata", 0) != 0)
                continue;
            for (std::size_t at = 0; (at = l.find("v", at)) != std::string::npos; ++at) {
                std::size_t open = at + 1;
                if (open < l.size() && (l[open] == 'm' || l[open] == 'r' || l[open] == 'i'))
                    ++open;
                const bool inWord = at > 0 && std::isalnum(static_cast<unsigned char>(l[at - 1]));
                if (open >= l.size() || l[open] != '(' || inWord)
                    continue;
                const std::size_t close = l.find(')', open);
                if (close != std::string::npos)
                    node = l.substr(open + 1, close - open - 1);
            }
        }
        if (node.empty())
            throw std::runtime_error("netlist prints no node voltage: " + title());
        return node;
    }

    std::string title() const { return cards.empty() ? std::string() : cards.front(); }

    static std::string lower(std::string s)
    {
        const auto first = s.find_first_not_of(" \t");
        s.erase(0, first == std::string::npos ? s.size() : first);
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        return s;
    }
};

// The non-empty lines, split into cards and control block.
inline Netlist netlistFromLines(const std::vector<std::string>& lines)
{
    Netlist n;
    bool inControl = false;
    for (const auto& raw : lines) {
        std::string l = raw;
        while (!l.empty() && (l.back() == '\r' || l.back() == ' '))
            l.pop_back();
        if (l.empty())
            continue;
        const std::string low = Netlist::lower(l);
        if (low.rfind(".control", 0) == 0) {
            inControl = true;
        } else if (low.rfind(".endc", 0) == 0) {
            inControl = false;
        } else if (inControl) {
            n.control.push_back(l);
        } else {
            n.cards.push_back(l);
        }
    }
    if (n.cards.empty() || Netlist::lower(n.cards.back()).rfind(".end", 0) != 0)
        n.cards.push_back(".end");
    return n;
}

// The non-empty lines of a text file beside the tests (an instance or cases
// table, a netlist); a missing file is an error.
inline std::vector<std::string> nonEmptyLines(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("missing " + path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);)
        if (!l.empty())
            out.push_back(l);
    return out;
}

inline Netlist readNetlist(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("missing " + path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return netlistFromLines(lines);
}

// One AC run: the frequencies and, per vector asked for, its complex values.
struct AcResult {
    std::vector<double> frequency;
    std::vector<std::vector<std::complex<double>>> vectors;
};

class NgspiceSession {
public:
    // ngspice keeps its state in globals: one session per process.
    static NgspiceSession& instance()
    {
        static NgspiceSession s;
        return s;
    }
    NgspiceSession(const NgspiceSession&) = delete;
    NgspiceSession& operator=(const NgspiceSession&) = delete;

    // Loads the cards as a new circuit, which becomes the current one; the
    // handle selects it again later.
    int load(const Netlist& netlist)
    {
        std::vector<std::unique_ptr<char[]>> store;
        std::vector<char*> ptrs;
        for (const auto& l : netlist.cards) {
            store.emplace_back(new char[l.size() + 1]);
            std::copy(l.c_str(), l.c_str() + l.size() + 1, store.back().get());
            ptrs.push_back(store.back().get());
        }
        ptrs.push_back(nullptr);
        if (ngSpice_Circ(ptrs.data()) != 0)
            throw std::runtime_error("ngspice refused the netlist " + netlist.title());
        return ++loaded_;
    }

    // setcirc counts the circuits from the one loaded last.
    void select(int handle)
    {
        if (handle < 1 || handle > loaded_)
            throw std::runtime_error("no such circuit");
        run("setcirc " + std::to_string(loaded_ + 1 - handle));
    }

    // An AC analysis of the current circuit ("ac dec 100 100k 10meg") and
    // the vectors named (node names, as ngspice stores them).
    void ac(const std::string& analysis, const std::vector<std::string>& names, AcResult& out)
    {
        run(analysis);
        // ngGet_Vec_Info hands back the same record for every call: read one
        // vector before asking for the next.
        const pvector_info f = ngGet_Vec_Info(const_cast<char*>("frequency"));
        if (!f || f->v_length <= 0)
            throw std::runtime_error("ngspice: no frequency vector");
        const std::size_t n = std::size_t(f->v_length);
        out.frequency.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            out.frequency[i] = f->v_compdata ? f->v_compdata[i].cx_real : f->v_realdata[i];
        out.vectors.resize(names.size());
        for (std::size_t k = 0; k < names.size(); ++k) {
            std::vector<char> name(names[k].begin(), names[k].end());
            name.push_back('\0');
            const pvector_info v = ngGet_Vec_Info(name.data());
            if (!v || std::size_t(v->v_length) != n || !v->v_compdata)
                throw std::runtime_error("ngspice: no complex vector " + names[k]);
            auto& dst = out.vectors[k];
            dst.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                dst[i] = {v->v_compdata[i].cx_real, v->v_compdata[i].cx_imag};
        }
    }

    // Frees the result plots; the circuits stay loaded.
    void destroyPlots() { run("destroy all"); }

    void run(const std::string& command)
    {
        std::vector<char> text(command.begin(), command.end());
        text.push_back('\0');
        if (ngSpice_Command(text.data()) != 0)
            throw std::runtime_error("ngspice refused: " + command);
    }

private:
    NgspiceSession() { ngSpice_Init(quiet, quietStatus, onExit, nullptr, nullptr, nullptr, nullptr); }

    static int quiet(char*, int, void*) { return 0; }
    static int quietStatus(char*, int, void*) { return 0; }
    static int onExit(int, NG_BOOL, NG_BOOL, int, void*) { return 0; }

    int loaded_ = 0;
};

}  // namespace lab::spice
