#pragma once

// Kernel filters: each output pixel is a weighted sum of the pixels around
// it. The catalogue holds the 40 fixed filters by their type, which layout
// files store; kernels are shared read-only by filters and callers.

#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class TGPBitmap;
class TPixelView;
class TStringList;

using TDynArray = std::vector<float>;
// Rows from the top; square with an odd size.
using TDyn2DArray = std::vector<TDynArray>;
// A kernel shared by reference; nobody changes it once built.
using TKernel = std::shared_ptr<const TDyn2DArray>;

// Lengthens a kernel under construction by one row.
void AppendKernelRow(TDyn2DArray& Matrix, TDynArray Row);

// The kernels shared by the catalogue and the smoothing routine.
struct TSharedKernels {
    TKernel KernelGaussian3x3;
    TKernel KernelGaussian5x5;
    TKernel KernelGaussian5x5Binomial;
    TKernel KernelGaussian7x7;
    TKernel KernelMean3x3;
    TKernel KernelMean5x5;
    TKernel KernelKirschNorth;
    TKernel KernelKirschWest;
    TKernel KernelLaplacian3x3;
    TKernel KernelLaplacian5x5;
    TKernel KernelLowPass3x3;
    TKernel KernelLowPass5x5;
    TKernel KernelPrewittX;
    TKernel KernelPrewittY;
    TKernel KernelSmoothSharpen3x3;
    TKernel KernelSobelX;
    TKernel KernelSobelY;
};
// Built on first use, once, whichever thread asks first.
const TSharedKernels& SharedKernels();

enum TConvolutionFilterClass {
    cfcBlur,
    cfcGaussian,
    cfcMotion,
    cfcEdge,
    cfcEmboss,
    cfcHighPass,
    cfcSharpen,
    cfcSoften
};

// Stored in layout files: the order is fixed.
enum TConvolutionFilterType {
    cftNone,
    cftBlur3x3,
    cftBlur5x5,
    cftGaussian3x3,
    cftGaussian5x5,
    cftMotion,
    cftMotionLeftToRight,
    cftMotionRightToLeft,
    cftEdgeDetection,
    cftEdgeDetection45,
    cftHEdgeDetection,
    cftVEdgeDetection,
    cftEdgeDetectionTLBR,
    cftLaplacian3x3Filter,
    cftLaplacian3x3FilterGray,
    cftLaplacian5x5Filter,
    cftLaplacian5x5FilterGray,
    cftLaplacianOfGaussianFilter,
    cftLaplacian3x3OfGaussian3x3Filter,
    cftLaplacian3x3OfGaussian5x5Filter1,
    cftLaplacian3x3OfGaussian5x5Filter2,
    cftLaplacian5x5OfGaussian3x3Filter,
    cftLaplacian5x5OfGaussian5x5Filter1,
    cftLaplacian5x5OfGaussian5x5Filter2,
    cftSobel3x3Filter,
    cftSobel3x3FilterGray,
    cftPrewittFilter,
    cftPrewittFilterGray,
    cftKirschFilter,
    cftKirschFilterGray,
    cftEmboss,
    cftEmboss45,
    cftEmbossTLBR,
    cftIntenseEmboss,
    cftHighPass3x3,
    cftSharpen,
    cftSharpen3x3,
    cftSharpen3x3Factor,
    cftSharpen5x5,
    cftIntenseSharpen,
    cftSoften
};
constexpr int32_t ConvolutionFilterTypeCount = cftSoften + 1;

// A kernel filter: the kernel, the factor applied to each weighted sum and
// the bias added after it; GrayScale makes the picture grey first.
class TGPConvolutionFilterBase : public TObject {
public:
    TGPConvolutionFilterBase(TConvolutionFilterClass FilterClass, TConvolutionFilterType FilterType);

    TConvolutionFilterClass FilterClass() const { return FFilterClass; }
    TConvolutionFilterType FilterType() const { return FFilterType; }
    const QString& FilterName() const { return FFilterName; }
    float Factor() const { return FFactor; }
    float Bias() const { return FBias; }
    bool GrayScale() const { return FGrayScale; }
    const TDyn2DArray& Matrix() const { return *FMatrix; }

    void SetProperties(const QString& FilterName, float Factor, float Bias, bool GrayScale, TKernel Matrix);

private:
    TConvolutionFilterClass FFilterClass;
    TConvolutionFilterType FFilterType;
    QString FFilterName;
    float FFactor = 0;
    float FBias = 0;
    bool FGrayScale = false;
    TKernel FMatrix;
};

// Keeps the gradient magnitude of two kernels; Factor and Bias are unused.
class TGPConvolutionFilter2Matrix : public TGPConvolutionFilterBase {
public:
    using TGPConvolutionFilterBase::TGPConvolutionFilterBase;

    const TDyn2DArray& Matrix2() const { return *FMatrix2; }
    void SetMatrix2(TKernel Matrix2) { FMatrix2 = std::move(Matrix2); }

private:
    TKernel FMatrix2;
};

// Applies a second catalogue filter (not owned) to the result of the first.
class TGPConvolutionTwinFilter : public TGPConvolutionFilterBase {
public:
    using TGPConvolutionFilterBase::TGPConvolutionFilterBase;

    const TGPConvolutionFilterBase* Filter2() const { return FFilter2; }
    void SetFilter2(const TGPConvolutionFilterBase* Filter2) { FFilter2 = Filter2; }

private:
    const TGPConvolutionFilterBase* FFilter2 = nullptr;
};

// The catalogue of the 40 filters, sorted by type. It fills itself once, on
// the first lookup from any thread; the filters are read-only afterwards.
class TGPConvolutionFilters : public TObject {
public:
    TGPConvolutionFilters();
    ~TGPConvolutionFilters() override;

    // The filter of that type, owned by the catalogue; null for cftNone or
    // any value outside the enumeration.
    const TGPConvolutionFilterBase* GetFilter(TConvolutionFilterType FilterType);
    // Clears Strings, adds NoneFilter (object null) unless it is empty, then
    // the names of the class's filters in type order with the type ordinal
    // as the object.
    void FillStrings(TStringList& Strings, TConvolutionFilterClass FClass, const QString& NoneFilter);

private:
    void Fill();

    std::vector<std::unique_ptr<TGPConvolutionFilterBase>> FFilters;
    std::once_flag FFilled;
};

// The one catalogue.
TGPConvolutionFilters& ConvolutionFilters();

// The filter type kept as a string list's object, and back.
TObject* FilterTypeObject(TConvolutionFilterType FilterType);
int32_t ObjectFilterType(const TObject* Object);

// The sums of the kernel Down[i] Across[j] (whole weights of 0 or more, of
// size 2 Radius + 1) over the bytes of row Y's interior pixels X = Radius ..
// W - Radius - 1, at Sums[4 (X - Radius) + byte], alpha included: first down
// the columns, then along the row, in 16 bits, so for kernels whose largest
// sum (sum of Down x sum of Across x 255) stays below 65536.
void SeparableRowSums(const TPixelView& View, int32_t Y, int32_t Radius, const std::vector<uint16_t>& Down,
                      const std::vector<uint16_t>& Across, std::vector<uint16_t>& Columns,
                      std::vector<uint16_t>& Sums);

// New bitmap, source freed: for each colour channel ClampByte(Round(Factor
// x sum + Bias)) of the kernel window (not mirrored: its top row weighs the
// row above), alpha copied; a frame as wide as the kernel's radius stays
// transparent black, and so does all of a picture no larger than the kernel
// (or of any picture when the kernel is not square with an odd size).
std::unique_ptr<TGPBitmap> BitmapConvolve(std::unique_ptr<TGPBitmap> Bitmap, const TDyn2DArray& Matrix, float Factor,
                                          float Bias);
// The same window with two kernels: ClampByte(Round(sqrt(s1^2 + s2^2))).
std::unique_ptr<TGPBitmap> BitmapConvolve2(std::unique_ptr<TGPBitmap> Bitmap, const TDyn2DArray& Matrix,
                                           const TDyn2DArray& Matrix2);
// Applies a catalogue filter (grey first where it asks, then its kernel or
// kernels, then a twin's second filter). A null filter returns the bitmap
// unchanged.
std::unique_ptr<TGPBitmap> BitmapApplyConvolution(std::unique_ptr<TGPBitmap> Bitmap,
                                                  const TGPConvolutionFilterBase* Filter);
