/*
 * Plays the bench's tones through two C functions looked up in a shared library at run time. SN
 * and PlayEnd both pass through load(), which searches once, remembers that in tried_ and leaves
 * the two function pointers either both set or both null.
 */
#include "trainers/receivertests/forms/ToneLibrary.h"

#include <dlfcn.h>

#include <cstdio>

namespace receivertests {

ToneLibrary::ToneLibrary(std::string binaryDir, std::string fileName)
    : binaryDir_(std::move(binaryDir)), fileName_(std::move(fileName))
{
}

ToneLibrary::~ToneLibrary()
{
    // The library stays loaded to the end of the process: unloading it
    // while the program ends would stop a tone that PlayEnd already stopped.
}

bool ToneLibrary::load()
{
    if (tried_)
        return loaded();
    // Set before the search, so a failed search is not repeated and its message is not printed
    // again at the next tone.
    tried_ = true;
    for (const std::string& path :
         {binaryDir_ + "/../lib/" + fileName_, binaryDir_ + "/" + fileName_, fileName_}) {
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_)
            break;
    }
    if (!handle_) {
        std::fprintf(stderr, "receivertests: no sound (%s not found)\n", fileName_.c_str());
        return false;
    }
    sn_ = reinterpret_cast<int (*)(double, double, double, double)>(dlsym(handle_, "SN"));
    playEnd_ = reinterpret_cast<int (*)()>(dlsym(handle_, "PlayEnd"));
    if (!loaded()) {
        std::fprintf(stderr, "receivertests: no sound (%s has no SN or PlayEnd)\n", fileName_.c_str());
        // One entry point without the other is of no use, so both are dropped.
        sn_ = nullptr;
        playEnd_ = nullptr;
    }
    return loaded();
}

void ToneLibrary::SN(double f, double snr, double vol, double kg)
{
    if (load())
        sn_(f, snr, vol, kg);
}

void ToneLibrary::PlayEnd()
{
    if (load())
        playEnd_();
}

}  // namespace receivertests
