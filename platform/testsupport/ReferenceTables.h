#pragma once
// Reference tables kept beside a program's tests (a circuit simulator's
// output, values a script worked out): text files in one folder, one record
// a line, words separated by blanks.  A file that cannot be read fails the
// test that reads it, and reads as no lines.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace lab::testtables {

class ReferenceTables {
public:
    explicit ReferenceTables(std::string folder) : folder_(std::move(folder)) {}

    // The lines of a file of the folder that are not empty, in order.
    std::vector<std::string> lines(const std::string& file) const
    {
        const std::string path = folder_ + "/" + file;
        std::ifstream in(path);
        EXPECT_TRUE(in.good()) << "missing " << path;
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                out.push_back(line);
        return out;
    }

    // name → values: the first word of each line, then every number after it
    // (up to the first word that is not one).  A name given again keeps its
    // last line.
    std::map<std::string, std::vector<double>> byName(const std::string& file) const
    {
        std::map<std::string, std::vector<double>> out;
        for (const auto& line : lines(file)) {
            std::istringstream is(line);
            std::string name;
            is >> name;
            std::vector<double> v;
            for (double x; is >> x;)
                v.push_back(x);
            out[name] = v;
        }
        return out;
    }

private:
    std::string folder_;
};

}  // namespace lab::testtables
