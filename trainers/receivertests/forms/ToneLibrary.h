#pragma once
// The bench's tone output: SN and PlayEnd of libtonesynth.so, loaded with
// dlopen at the first call of either, from ../lib/ beside the program
// folder, else beside the binary, else by plain name.  A missing library or
// entry point makes every call a no-op (one line on standard error).
#include <string>

#include "trainers/receivertests/model/ReceiverBench.h"

namespace receivertests {

class ToneLibrary final : public ToneOutput {
public:
    // binaryDir: the folder of the running program.
    explicit ToneLibrary(std::string binaryDir, std::string fileName = "libtonesynth.so");
    ~ToneLibrary() override;
    ToneLibrary(const ToneLibrary&) = delete;
    ToneLibrary& operator=(const ToneLibrary&) = delete;

    void SN(double f, double snr, double vol, double kg) override;
    void PlayEnd() override;

    // Loads the library now (the first call does it otherwise); whether SN
    // and PlayEnd were found.
    bool load();
    bool loaded() const { return sn_ != nullptr && playEnd_ != nullptr; }
    void* handle() const { return handle_; }

private:
    std::string binaryDir_;
    std::string fileName_;
    bool tried_ = false;
    void* handle_ = nullptr;
    int (*sn_)(double, double, double, double) = nullptr;
    int (*playEnd_)() = nullptr;
};

}  // namespace receivertests
