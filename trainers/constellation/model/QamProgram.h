#pragma once
// State of the constellation window and its actions: the controls' texts
// and enabled states, the data set, the plot scale, and the two pictures
// (integer levels, normalised points with noise) drawn through PictureSink
// in twips of the picture box.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/PlotScale.h"
#include "platform/core/RandomSource.h"
#include "trainers/constellation/model/QamChannel.h"
#include "trainers/constellation/model/QamMapping.h"

namespace constellation {

// Outer size of the picture box, twips.
inline constexpr int kPictureWidth = 7005;
inline constexpr int kPictureHeight = 6195;
inline constexpr int kMaxDataLength = 32767;

// Colours are entries of the 16-colour palette.
class PictureSink {
public:
    virtual ~PictureSink() = default;
    virtual void cls() = 0;
    virtual void line(double x1, double y1, double x2, double y2, int color) = 0;
    // A solid-filled circle with its border.
    virtual void circle(double x, double y, double radius, int border, int fill) = 0;
    // Text with its upper-left corner at (x, y).
    virtual void text(double x, double y, const std::string& s, int color) = 0;
};

// Where the blinking moves the focus.
enum class BlinkFocus { Text3, Picture1 };

class QamProgram {
public:
    QamProgram(lab::RandomSource& random, char decimalSeparator);

    // --- handlers ------------------------------------------------------
    void Form_Load();
    void Combo1_Click(const std::string& comboText);
    void Combo1_GotFocus();
    void Text2_Click();
    // False (and a message in `message`) when the data length is refused;
    // nothing else changes then.
    bool Command1_Click(PictureSink& picture);
    void Command2_Click(PictureSink& picture);
    void Command3_Click();
    void Command4_Click(PictureSink& picture);
    void HScroll1_Change(int v);
    void List1_Click(int row, PictureSink& picture);
    void List2_Click(int row, PictureSink& picture);
    // One tick of the blinking; returns where the focus goes.
    BlinkFocus Timer1_Timer(PictureSink& picture);

    // --- drawing -------------------------------------------------------
    void Mapping(PictureSink& picture);
    void Mapping2(PictureSink& picture);
    void ErrorBound(PictureSink& picture);
    // Pixel of a value on the current scale, limited to a band around the
    // picture so that far-off noise cannot overflow.
    int pixelX(float x) const;
    int pixelY(float y) const;

    // --- data (original names) ----------------------------------------
    std::int16_t BitsPerSymbol = 1;
    std::int16_t DataLength = 0;
    std::vector<std::int16_t> DataBits;
    std::vector<std::vector<std::int16_t>> SymbolBits;
    std::vector<std::string> SymbolText;
    std::vector<ComplexSingle> SymbolLevels;
    std::string StreamText;
    std::int32_t MeanEnergy = 1;
    std::vector<ComplexSingle> NormPoints;
    std::int16_t NormalisedShown = 1;
    float Amplitude = 1;
    float AmplitudeSq = 1;
    float NoiseSigma = 1;
    float EsNo = 0.5f;
    float EbNo = 0.5f;
    std::int16_t BlinkPhase = 0;
    std::int16_t MarkedRow = 0;
    std::int16_t FromSymbolList = 0;
    std::vector<float> NoiseI;
    std::vector<float> NoiseQ;
    std::vector<char> WrongSymbol;
    int ErrorCount = 0;
    ErrorRates Rates;

    lab::PlotScale Plot;
    ComplexSingle Origin;
    std::int16_t OriginPixelX = 0;
    std::int16_t OriginPixelY = 0;

    // --- what the controls show ---------------------------------------
    bool Command1Enabled = true;
    bool Command2Enabled = true;
    bool Command3Enabled = false;
    bool Command4Enabled = false;
    bool Text2Enabled = true;
    bool Timer1Enabled = false;
    bool Text3Red = false;
    std::string Text2 = "24";
    std::string Text3;
    int Text3SelStart = 0;
    int Text3SelLength = 0;
    std::string Label7 = " 2QAM";
    std::string Label8 = "1";
    std::string Label9 = "0";
    std::string Label11 = "1";
    std::string Label13 = "Sym Error";
    std::string Label14 = "Bit Error";
    std::string label15 = "Receiver";
    std::string Label16 = "Transmit";
    std::string Label17 = "0";
    std::string Label20 = "0";
    std::vector<std::string> List1;
    std::vector<std::string> List2;
    int List1Selected = -1;
    int List2Selected = -1;
    std::string message;

    // Symbols mapped: floor(DataLength / k).
    int symbols() const { return symbolCount(DataLength, BitsPerSymbol); }

private:
    void clearStream();
    void clearLists(PictureSink& picture);
    void setScale(float range);
    void groupSymbols(int slots);
    void normalise();
    // The point of list row `row` on the current picture.
    ComplexSingle pointOfRow(int row) const;
    void paintPoint(int row, int color, PictureSink& picture);
    std::string format(double v, const char* pattern) const;
    // The coefficient rows "Re + j Im" of the first n points, formatted
    // again only where a point's bits differ from those last formatted into
    // `rows` (one store for the level picture, one for the normalised one).
    struct CoefficientRows {
        std::vector<ComplexSingle> points;
        std::vector<std::string> rows;
    };
    void coefficientRows(const std::vector<ComplexSingle>& points, int n, CoefficientRows& rows) const;
    // The pixels (pixelX, pixelY) of the first n points on the current
    // scale, mapped again only for another scale or other points (one store
    // for each picture).
    struct PointPixels {
        lab::PlotScale plot;
        std::vector<ComplexSingle> points;
        std::vector<std::pair<int, int>> pixels;
    };
    const std::vector<std::pair<int, int>>& pointPixels(const std::vector<ComplexSingle>& points, int n,
                                                        PointPixels& kept) const;

    lab::RandomSource& random_;
    char separator_;
    bool inList2_ = false;  // inside the List2 handling
    CoefficientRows levelRows_, pointRows_;
    PointPixels levelPixels_, pointPixels_;
    std::vector<std::pair<int, int>> receivedPixels_;  // of the noisy points last drawn
    // What SymbolBits and SymbolText were last grouped from.
    struct Grouped {
        int k = 0, slotCount = -1, length = -1;
        std::vector<std::int16_t> bits;
    } grouped_;
};

}  // namespace constellation
