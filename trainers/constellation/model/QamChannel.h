#pragma once
// Channel and receiver of the N-QAM program: Gaussian noise by Box-Muller,
// the decision of each received point, and the theoretical symbol and bit
// error rates with the polynomial Q function.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/RandomSource.h"
#include "trainers/constellation/model/QamMapping.h"

namespace constellation {

// The program's pi: the suite's lab::kPi, the 15-digit literal.
double Pi();

struct NoisePair {
    float I = 0;
    float Q = 0;
};

// sqrt(-2 sigma^2 ln u1) (cos, sin)(2 pi u2): two draws, u1 drawn again
// while it is 0.
NoisePair boxMuller(float sigma, lab::RandomSource& random);

// Whether the receiver decides another symbol than `level` (integer levels)
// for the normalised point plus noise; h is half the distance between
// neighbouring normalised levels. k = 1 decides on the sign of I alone.
bool decidedWrong(int k, ComplexSingle level, ComplexSingle normalised, NoisePair noise, float h);

// Noise for every symbol and the decisions: fills noiseI, noiseQ and wrong
// (one per symbol, `count` symbols) and returns the number of wrong ones.
int addNoiseAndDecide(int k, const std::vector<ComplexSingle>& levels,
                      const std::vector<ComplexSingle>& normalised, int count, std::int32_t meanEnergy,
                      float sigma, lab::RandomSource& random, std::vector<float>& noiseI,
                      std::vector<float>& noiseQ, std::vector<char>& wrong);

// Upper tail of the standard normal distribution, Abramowitz-Stegun 26.2.17.
double Qerror(float x);

struct ErrorRates {
    float x1 = 0;
    float x2 = 0;
    double SER = 0;
    double BER = 0;
};
ErrorRates theoreticalRates(int k, float EsNo, float EbNo);

// A rate as its label shows it: "0.000000" (locale separator) above 1e-6,
// otherwise "<0,000001".
std::string rateText(double rate, char decimalSeparator);

}  // namespace constellation
