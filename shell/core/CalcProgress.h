#pragma once
// What a long start-up calculation of a model tells the progress form while
// it runs, as a callback interface, so the model stays free of Qt.  Every
// member has a default that does nothing.  No Qt.
#include <string_view>

namespace lab {

class CalcProgress {
public:
    virtual ~CalcProgress() = default;
    // The bench disabled and the progress form shown (once, at the start).
    virtual void begin() {}
    // The phase text (UTF-8).
    virtual void phase(std::string_view) {}
    // The bar's value.
    virtual void show(double) {}
    // Pending window messages may run here.
    virtual void yieldEvents() {}
    // The progress form hidden and the bench enabled; a calculation calls it
    // once for every begin, also when it ends by an exception.
    virtual void end() {}
};

}  // namespace lab
