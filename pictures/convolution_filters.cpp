/*
 * Builds a lazily filled catalogue of named convolution filters and applies a filter's kernels to
 * 32-bit ARGB bitmaps. Kernels are shared, immutable square float matrices. A plain filter holds
 * one kernel with a factor and a bias; a gradient filter holds a second kernel whose response is
 * combined with the first by magnitude; a twin filter points to a second catalogue filter that is
 * run over the first result. BitmapApplyConvolution chooses among these, and BitmapConvolve then
 * picks a separable 16-bit path, an integer path with a lookup table, or a double path. Every path
 * writes only the interior of a new bitmap, rows in parallel, leaving a border as wide as the
 * radius transparent black.
 */
#include "pictures/convolution_filters.h"

#include "pictures/bitmap_pixels.h"
#include "pictures/pixel_threads.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/string_list.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

void AppendKernelRow(TDyn2DArray& Matrix, TDynArray Row)
{
    Matrix.push_back(std::move(Row));
}

namespace {

// A square kernel from its values, row by row.
TKernel Kernel(int32_t Size, std::initializer_list<float> Values)
{
    TDyn2DArray Matrix;
    // Reads Size × Size values in row order; the list must hold at least that many, since nothing
    // checks its length.
    auto Value = Values.begin();
    for (int32_t I = 0; I < Size; ++I) {
        TDynArray Row;
        for (int32_t J = 0; J < Size; ++J)
            Row.push_back(*Value++);
        AppendKernelRow(Matrix, std::move(Row));
    }
    return std::make_shared<const TDyn2DArray>(std::move(Matrix));
}

// A square kernel whose entry (I, J) comes from a function.
TKernel Kernel(int32_t Size, const std::function<float(int32_t I, int32_t J)>& Entry)
{
    TDyn2DArray Matrix;
    for (int32_t I = 0; I < Size; ++I) {
        TDynArray Row;
        for (int32_t J = 0; J < Size; ++J)
            Row.push_back(Entry(I, J));
        AppendKernelRow(Matrix, std::move(Row));
    }
    return std::make_shared<const TDyn2DArray>(std::move(Matrix));
}

TKernel Uniform(int32_t Size, float Value)
{
    return Kernel(Size, [Value](int32_t, int32_t) { return Value; });
}

TSharedKernels BuildSharedKernels()
{
    // These sums match the factors used with them in Fill: 16 for Gaussian 3×3, 159 for Gaussian
    // 5×5 and 256 for the binomial 5×5. The Laplacian kernels sum to 0; the 5×5 one has 24 in the
    // centre against 24 entries of −1.
    TSharedKernels K;
    K.KernelGaussian3x3 = Kernel(3, {1, 2, 1, 2, 4, 2, 1, 2, 1});
    K.KernelGaussian5x5 = Kernel(5, {2, 4, 5, 4, 2, 4, 9, 12, 9, 4, 5, 12, 15, 12, 5, 4, 9, 12, 9, 4, 2, 4, 5, 4, 2});
    K.KernelGaussian5x5Binomial =
        Kernel(5, {1, 4, 6, 4, 1, 4, 16, 24, 16, 4, 6, 24, 36, 24, 6, 4, 16, 24, 16, 4, 1, 4, 6, 4, 1});
    K.KernelGaussian7x7 = Kernel(7, {1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 4, 2, 2, 1, 2, 2, 4, 8, 4, 2, 2, 2, 4,
                                     8, 16, 8, 4, 2, 2, 2, 4, 8, 4, 2, 2, 1, 2, 2, 4, 2, 2, 1, 1, 1, 2, 2, 2, 1, 1});
    K.KernelMean3x3 = Uniform(3, 1);
    K.KernelMean5x5 = Uniform(5, 1);
    K.KernelKirschNorth = Kernel(3, {5, 5, 5, -3, 0, -3, -3, -3, -3});
    K.KernelKirschWest = Kernel(3, {5, -3, -3, 5, 0, -3, 5, -3, -3});
    K.KernelLaplacian3x3 = Kernel(3, {-1, -1, -1, -1, 8, -1, -1, -1, -1});
    K.KernelLaplacian5x5 = Kernel(5, [](int32_t I, int32_t J) { return I == 2 && J == 2 ? 24.0f : -1.0f; });
    K.KernelLowPass3x3 = Kernel(3, {1, 2, 1, 2, 4, 2, 1, 2, 1});
    K.KernelLowPass5x5 = Kernel(5, {1, 1, 1, 1, 1, 1, 4, 4, 4, 1, 1, 4, 12, 4, 1, 1, 4, 4, 4, 1, 1, 1, 1, 1, 1});
    K.KernelPrewittX = Kernel(3, {-1, 0, 1, -1, 0, 1, -1, 0, 1});
    K.KernelPrewittY = Kernel(3, {1, 1, 1, 0, 0, 0, -1, -1, -1});
    K.KernelSmoothSharpen3x3 = Kernel(3, {-1, -2, -1, 2, 4, 2, 1, 2, 1});
    K.KernelSobelX = Kernel(3, {-1, 0, 1, -2, 0, 2, -1, 0, 1});
    K.KernelSobelY = Kernel(3, {1, 2, 1, 0, 0, 0, -1, -2, -1});
    return K;
}

}  // namespace

const TSharedKernels& SharedKernels()
{
    // Built on the first call; a static local is initialised only once, even with concurrent
    // callers, and the kernels then live for the rest of the program.
    static const TSharedKernels Kernels = BuildSharedKernels();
    return Kernels;
}

// FMatrix starts as an empty kernel, never null; RadiusOf gives −1 for it.
TGPConvolutionFilterBase::TGPConvolutionFilterBase(TConvolutionFilterClass FilterClass,
                                                   TConvolutionFilterType FilterType)
    : FFilterClass(FilterClass), FFilterType(FilterType), FMatrix(std::make_shared<const TDyn2DArray>())
{
}

void TGPConvolutionFilterBase::SetProperties(const QString& FilterName, float Factor, float Bias, bool GrayScale,
                                             TKernel Matrix)
{
    FFilterName = FilterName;
    FFactor = Factor;
    FBias = Bias;
    FGrayScale = GrayScale;
    FMatrix = std::move(Matrix);
}

TGPConvolutionFilters::TGPConvolutionFilters() = default;
TGPConvolutionFilters::~TGPConvolutionFilters() = default;

TGPConvolutionFilters& ConvolutionFilters()
{
    // One catalogue for the whole program, filled on first use by GetFilter or FillStrings.
    static TGPConvolutionFilters Catalogue;
    return Catalogue;
}

TObject* FilterTypeObject(TConvolutionFilterType FilterType)
{
    // The filter type travels in a string list's object pointer as a plain value, not as an
    // object. ObjectFilterType reads it back, and the null stored for the none entry reads as 0.
    return reinterpret_cast<TObject*>(static_cast<intptr_t>(FilterType));
}

int32_t ObjectFilterType(const TObject* Object)
{
    return int32_t(reinterpret_cast<intptr_t>(Object));
}

void TGPConvolutionFilters::Fill()
{
    const TSharedKernels& K = SharedKernels();
    // Searches only the filters added so far, so a twin's second filter must be added before the
    // twin. The pointer stays valid after the sort below, which moves only the owning pointers.
    auto Find = [this](TConvolutionFilterType Type) -> const TGPConvolutionFilterBase* {
        for (const auto& Filter : FFilters)
            if (Filter->FilterType() == Type)
                return Filter.get();
        return nullptr;
    };
    auto Add = [this](std::unique_ptr<TGPConvolutionFilterBase> Filter) { FFilters.push_back(std::move(Filter)); };
    auto Single = [&](TConvolutionFilterClass Class, TConvolutionFilterType Type, const char* Name, float Factor,
                      float Bias, bool Grey, TKernel Matrix) {
        auto Filter = std::make_unique<TGPConvolutionFilterBase>(Class, Type);
        Filter->SetProperties(QString::fromUtf8(Name), Factor, Bias, Grey, std::move(Matrix));
        Add(std::move(Filter));
    };
    // Factor 1 and bias 0 are stored, but BitmapConvolve2 does not use them.
    auto Gradient = [&](TConvolutionFilterType Type, const char* Name, bool Grey, TKernel Matrix, TKernel Matrix2) {
        auto Filter = std::make_unique<TGPConvolutionFilter2Matrix>(cfcEdge, Type);
        Filter->SetProperties(QString::fromUtf8(Name), 1.0f, 0.0f, Grey, std::move(Matrix));
        Filter->SetMatrix2(std::move(Matrix2));
        Add(std::move(Filter));
    };
    // The first pass is the named smoothing kernel with its factor, on a grey picture; Second
    // names the catalogue filter that is run over that result.
    auto Twin = [&](TConvolutionFilterType Type, const char* Name, float Factor, TKernel Matrix,
                    TConvolutionFilterType Second) {
        auto Filter = std::make_unique<TGPConvolutionTwinFilter>(cfcEdge, Type);
        Filter->SetProperties(QString::fromUtf8(Name), Factor, 0.0f, true, std::move(Matrix));
        Filter->SetFilter2(Find(Second));
        Add(std::move(Filter));
    };

    // Five entries of 0.2 sum to 1 with factor 1, so flat areas keep their value.
    Single(cfcBlur, cftBlur3x3, "3×3 - Filter", 1.0f, 0, false,
           Kernel(3, {0, 0.2f, 0, 0.2f, 0.2f, 0.2f, 0, 0.2f, 0}));
    // The diamond holds 1 + 3 + 5 + 3 + 1 = 13 ones, hence the factor 1/13.
    Single(cfcBlur, cftBlur5x5, "5×5 - Filter", 1.0f / 13, 0, false,
           Kernel(5, {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}));
    Single(cfcGaussian, cftGaussian3x3, "3×3 - Filter", 1.0f / 16, 0, false, Kernel(3, {1, 2, 1, 2, 4, 2, 1, 2, 1}));
    // A copy of the shared kernel, not the shared pointer itself.
    Single(cfcGaussian, cftGaussian5x5, "5×5 - Filter", 1.0f / 159, 0, false,
           std::make_shared<const TDyn2DArray>(*K.KernelGaussian5x5));
    // Both diagonals hold 17 ones; the factor is 1/18 all the same.
    Single(cfcMotion, cftMotion, "Standardfilter", 1.0f / 18, 0, false,
           Kernel(9, [](int32_t I, int32_t J) { return I == J || I + J == 8 ? 1.0f : 0.0f; }));
    // Nine ones on one diagonal, over 9.
    Single(cfcMotion, cftMotionLeftToRight, "Von Links nach Rechts", 1.0f / 9, 0, false,
           Kernel(9, [](int32_t I, int32_t J) { return I == J ? 1.0f : 0.0f; }));
    Single(cfcMotion, cftMotionRightToLeft, "Von Rechts nach Links", 1.0f / 9, 0, false,
           Kernel(9, [](int32_t I, int32_t J) { return I + J == 8 ? 1.0f : 0.0f; }));
    Single(cfcEdge, cftEdgeDetection, "Einfacher Filter", 1.0f, 0, false,
           Kernel(3, {-1, -1, -1, -1, 8, -1, -1, -1, -1}));
    // The middle row −1, −1, 2, 0, 0 sums to 0, so flat areas become black; the vertical and 45°
    // kernels below also sum to 0.
    Single(cfcEdge, cftHEdgeDetection, "Horizontaler Filter", 1.0f, 0, false, Kernel(5, [](int32_t I, int32_t J) {
               const float Middle[5] = {-1, -1, 2, 0, 0};
               return I == 2 ? Middle[J] : 0.0f;
           }));
    Single(cfcEdge, cftVEdgeDetection, "Vertikaler Filter", 1.0f, 0, false, Kernel(5, [](int32_t I, int32_t J) {
               const float Middle[5] = {-1, -1, 4, -1, -1};
               return J == 2 ? Middle[I] : 0.0f;
           }));
    Single(cfcEdge, cftEdgeDetection45, "45° Filter", 1.0f, 0, false, Kernel(5, [](int32_t I, int32_t J) {
               const float Diagonal[5] = {-1, -2, 6, -2, -1};
               return I == J ? Diagonal[I] : 0.0f;
           }));
    Single(cfcEdge, cftEdgeDetectionTLBR, "-45° Filter", 1.0f, 0, false, Kernel(3, {-5, 0, 0, 0, 0, 0, 0, 0, 5}));
    // Kernels that sum to 0 with bias 128 map flat areas to mid grey: 2·v − v − v + 128 = 128.
    Single(cfcEmboss, cftEmboss, "Einfacher Filter", 1.0f, 128, false, Kernel(3, {2, 0, 0, 0, -1, 0, 0, 0, -1}));
    Single(cfcEmboss, cftEmboss45, "45° Filter", 1.0f, 128, false, Kernel(3, {-1, -1, 0, -1, 0, 1, 0, 1, 1}));
    Single(cfcEmboss, cftEmbossTLBR, "-45° Filter", 1.0f, 128, false, Kernel(3, {-1, 0, 0, 0, 0, 0, 0, 0, 1}));
    Single(cfcEmboss, cftIntenseEmboss, "Intensiv", 1.0f, 128, false,
           Kernel(5, {-1, -1, -1, -1, 0, -1, -1, -1, 0, 1, -1, -1, 0, 1, 1, -1, 0, 1, 1, 1, 0, 1, 1, 1, 1}));
    // The kernel sums to 12 − 12 = 0, so flat areas become 128; raising only the centre pixel by
    // 16 moves the result by 12·16/16 = 12.
    Single(cfcHighPass, cftHighPass3x3, "HighPass3×3Filter", 1.0f / 16, 128, false,
           Kernel(3, {-1, -2, -1, -2, 12, -2, -1, -2, -1}));
    // The sharpen kernels sum to 1 after their factor (9 − 8, 5 − 4, (11 − 8)/3 and 8 − 7), so
    // flat areas keep their value. The 5×5 one sums to 10 and lifts a flat 80 to 100.
    Single(cfcSharpen, cftSharpen, "Standardfilter", 1.0f, 0, false, Kernel(3, {-1, -1, -1, -1, 9, -1, -1, -1, -1}));
    Single(cfcSharpen, cftSharpen3x3, "3×3 - Filter A", 1.0f, 0, false, Kernel(3, {0, -1, 0, -1, 5, -1, 0, -1, 0}));
    Single(cfcSharpen, cftSharpen3x3Factor, "3×3 - Filter B", 1.0f / 3, 0, false,
           Kernel(3, {0, -2, 0, -2, 11, -2, 0, -2, 0}));
    // The last entry of the middle row is +1, as stored pictures were made.
    Single(cfcSharpen, cftSharpen5x5, "5×5 - Filter", 1.0f / 8, 0, false,
           Kernel(5, {-1, -1, -1, -1, -1, -1, 2, 2, 2, -1, -1, 2, 8, 2, 1, -1, 2, 2, 2, -1, -1, -1, -1, -1, -1}));
    Single(cfcSharpen, cftIntenseSharpen, "Intensiv", 1.0f, 0, false, Kernel(3, {1, 1, 1, 1, -7, 1, 1, 1, 1}));
    // Nine ones over 8: the soften filter brightens, as it always did.
    Single(cfcSoften, cftSoften, "SoftenFilter", 1.0f / 8, 0, false, Uniform(3, 1));
    Single(cfcEdge, cftLaplacian3x3Filter, "Laplace 3×3 - Filter", 1.0f, 0, false, K.KernelLaplacian3x3);
    Single(cfcEdge, cftLaplacian3x3FilterGray, "Laplace 3×3 - Filter (Graustufen)", 1.0f, 0, true,
           K.KernelLaplacian3x3);
    Single(cfcEdge, cftLaplacian5x5Filter, "Laplace 5×5 - Filter", 1.0f, 0, false, K.KernelLaplacian5x5);
    Single(cfcEdge, cftLaplacian5x5FilterGray, "Laplace 5×5 - Filter (Graustufen)", 1.0f, 0, true,
           K.KernelLaplacian5x5);
    // Its rows sum to −1, −4, 10, −4 and −1, so 0 in all.
    Single(cfcEdge, cftLaplacianOfGaussianFilter, "Laplacian of Gaussian", 1.0f, 0, true,
           Kernel(5, {0, 0, -1, 0, 0, 0, -1, -2, -1, 0, -1, -2, 16, -2, -1, 0, -1, -2, -1, 0, 0, 0, -1, 0, 0}));
    Twin(cftLaplacian3x3OfGaussian3x3Filter, "Laplacian 3×3 of Gaussian 3×3", 1.0f / 16, K.KernelGaussian3x3,
         cftLaplacian3x3Filter);
    Twin(cftLaplacian3x3OfGaussian5x5Filter1, "Laplacian 3×3 of Gaussian 5×5 (Typ 1)", 1.0f / 159,
         K.KernelGaussian5x5, cftLaplacian3x3Filter);
    Twin(cftLaplacian3x3OfGaussian5x5Filter2, "Laplacian 3×3 of Gaussian 5×5 (Typ 2)", 1.0f / 256,
         K.KernelGaussian5x5Binomial, cftLaplacian3x3Filter);
    Twin(cftLaplacian5x5OfGaussian3x3Filter, "Laplacian 5×5 of Gaussian 3×3", 1.0f / 16, K.KernelGaussian3x3,
         cftLaplacian5x5Filter);
    Twin(cftLaplacian5x5OfGaussian5x5Filter1, "Laplacian 5×5 of Gaussian 5×5 (Typ 1)", 1.0f / 159,
         K.KernelGaussian5x5, cftLaplacian5x5Filter);
    Twin(cftLaplacian5x5OfGaussian5x5Filter2, "Laplacian 5×5 of Gaussian 5×5 (Typ 2)", 1.0f / 256,
         K.KernelGaussian5x5Binomial, cftLaplacian5x5Filter);
    Gradient(cftSobel3x3Filter, "Sobel 3×3 - Filter", false, K.KernelSobelX, K.KernelSobelY);
    Gradient(cftSobel3x3FilterGray, "Sobel 3×3 - Filter (Graustufen)", true, K.KernelSobelX, K.KernelSobelY);
    Gradient(cftPrewittFilter, "Prewitt - Filter", false, K.KernelPrewittX, K.KernelPrewittY);
    Gradient(cftPrewittFilterGray, "Prewitt - Filter (Graustufen)", true, K.KernelPrewittX, K.KernelPrewittY);
    Gradient(cftKirschFilter, "Kirsch - Filter", false, K.KernelKirschNorth, K.KernelKirschWest);
    Gradient(cftKirschFilterGray, "Kirsch - Filter (Graustufen)", true, K.KernelKirschNorth, K.KernelKirschWest);

    // Sorted by type so that GetFilter can search with lower_bound; FillStrings therefore lists
    // filters in type order, not in the order they were added.
    std::sort(FFilters.begin(), FFilters.end(),
              [](const auto& A, const auto& B) { return A->FilterType() < B->FilterType(); });
}

const TGPConvolutionFilterBase* TGPConvolutionFilters::GetFilter(TConvolutionFilterType FilterType)
{
    // call_once fills the catalogue exactly once, even when several threads ask first; an unknown
    // type gives null.
    std::call_once(FFilled, [this] { Fill(); });
    const auto Found =
        std::lower_bound(FFilters.begin(), FFilters.end(), FilterType,
                         [](const auto& Filter, TConvolutionFilterType Type) { return Filter->FilterType() < Type; });
    if (Found == FFilters.end() || (*Found)->FilterType() != FilterType)
        return nullptr;
    return Found->get();
}

void TGPConvolutionFilters::FillStrings(TStringList& Strings, TConvolutionFilterClass FClass,
                                        const QString& NoneFilter)
{
    std::call_once(FFilled, [this] { Fill(); });
    Strings.Clear();
    // An empty NoneFilter adds no none entry; otherwise that entry comes first, with a null
    // object.
    if (!NoneFilter.isEmpty())
        Strings.AddObject(NoneFilter, nullptr);
    for (const auto& Filter : FFilters)
        if (Filter->FilterClass() == FClass)
            Strings.AddObject(Filter->FilterName(), FilterTypeObject(Filter->FilterType()));
}

namespace {

// A kernel entry that weighs something: its byte offset from the centre
// pixel and its weight. Leaving out zero entries changes no sum.
struct TTap {
    // For example, radius 1 on a 100 pixel wide picture places the top-left entry −400 − 4 = −404
    // bytes from the centre.
    std::ptrdiff_t Offset;
    double Weight;
};

std::vector<TTap> TapsOf(const TDyn2DArray& Matrix, int32_t Radius, std::ptrdiff_t Stride)
{
    std::vector<TTap> Taps;
    // A kernel that RadiusOf rejected gives no taps.
    if (Radius < 0)
        return Taps;
    for (int32_t I = 0; I <= 2 * Radius; ++I)
        for (int32_t J = 0; J <= 2 * Radius; ++J)
            if (Matrix[size_t(I)][size_t(J)] != 0.0f)
                Taps.push_back({(I - Radius) * Stride + std::ptrdiff_t(J - Radius) * 4,
                                double(Matrix[size_t(I)][size_t(J)])});
    return Taps;
}

// A kernel's radius, or -1 when it is not square with an odd size.
int32_t RadiusOf(const TDyn2DArray& Matrix)
{
    const size_t Size = Matrix.size();
    // Size 0 is even too, so an empty kernel gives −1; size 3 gives 1 and size 5 gives 2.
    if (Size % 2 == 0)
        return -1;
    for (const TDynArray& Row : Matrix)
        if (Row.size() != Size)
            return -1;
    return int32_t(Size - 1) / 2;
}

// Runs Row(source, Y, result row) for the interior rows at Radius of a new,
// transparent black result, rows in parallel.
template <typename TRowWork>
std::unique_ptr<TGPBitmap> ConvolveInteriorRows(const TGPBitmap& Source, int32_t Radius, TRowWork&& RowWork)
{
    const TPixelView View(Source);
    const int32_t W = View.Width();
    const int32_t H = View.Height();
    // The result starts all zero, so the border of width Radius stays transparent black. So does
    // the whole picture when it is too small for the kernel or the lock fails.
    auto Result = NewEmptyBitmap(W, H);
    if (Radius < 0 || W <= 2 * Radius || H <= 2 * Radius)
        return Result;
    TBitmapLock Lock(*Result, ImageLockModeWrite);
    if (!Lock.Locked())
        return Result;
    // Workers get ranges of interior row indices, shifted by Radius to picture rows; radius 2 and
    // height 10 give rows 2 to 7.
    ParallelRows(H - 2 * Radius, W, [&](int32_t First, int32_t Last) {
        for (int32_t Y = Radius + First; Y < Radius + Last; ++Y)
            RowWork(View, Y, Lock.Row(Y));
    });
    return Result;
}

// Runs Pixel(source byte, result byte) over the interior at Radius of a new
// result, rows in parallel; alpha is copied from the source.
template <typename TPixelWork>
std::unique_ptr<TGPBitmap> ConvolveInterior(const TGPBitmap& Source, int32_t Radius, TPixelWork&& PixelWork)
{
    return ConvolveInteriorRows(Source, Radius, [&](const TPixelView& View, int32_t Y, uint8_t* Row) {
        const uint8_t* S = View.Row(Y) + 4 * Radius;
        // Source and result both start at column Radius; the source's alpha is copied after the
        // colour bytes.
        uint8_t* D = Row + 4 * Radius;
        for (int32_t X = Radius; X < View.Width() - Radius; ++X, S += 4, D += 4) {
            PixelWork(S, D);
            D[3] = S[3];
        }
    });
}

// Whole weights that are the products Down[i] Across[j] of a column and a
// row of whole numbers not below 0 (as in the Gaussian and mean kernels),
// whose largest sum over bytes stays within 16 bits.
bool SmallSeparable(const TDyn2DArray& Matrix, int32_t Radius, std::vector<uint16_t>& Down,
                    std::vector<uint16_t>& Across)
{
    const int32_t N = 2 * Radius + 1;
    if (Radius < 0)
        return false;
    // The first row with any non-zero entry gives the across factors; an all-zero kernel is not
    // treated as separable.
    int32_t Pivot = -1;
    for (int32_t I = 0; I < N && Pivot < 0; ++I)
        for (int32_t J = 0; J < N; ++J)
            if (Matrix[size_t(I)][size_t(J)] != 0.0f) {
                Pivot = I;
                break;
            }
    if (Pivot < 0)
        return false;
    // The pivot row over the greatest common divisor of its entries.
    int64_t Divisor = 0;
    for (int32_t J = 0; J < N; ++J) {
        const float V = Matrix[size_t(Pivot)][size_t(J)];
        if (V < 0 || V != std::trunc(V) || V > 65535)
            return false;
        // std::gcd with 0 returns the other value, so the divisor starts at the first non-zero
        // entry.
        Divisor = std::gcd(Divisor, int64_t(V));
    }
    Across.assign(size_t(N), 0);
    Down.assign(size_t(N), 0);
    // Lead is the first non-zero across factor, which exists because the pivot row has a non-zero
    // entry; each row's entry in that column, divided by it, gives the row's down factor.
    int32_t Lead = 0;
    for (int32_t J = 0; J < N; ++J) {
        Across[size_t(J)] = uint16_t(int64_t(Matrix[size_t(Pivot)][size_t(J)]) / Divisor);
        if (Across[size_t(J)] != 0 && Across[size_t(Lead)] == 0)
            Lead = J;
    }
    int64_t DownSum = 0, AcrossSum = 0;
    for (int32_t I = 0; I < N; ++I) {
        const float Ratio = Matrix[size_t(I)][size_t(Lead)] / Across[size_t(Lead)];
        if (Ratio < 0 || Ratio != std::trunc(Ratio) || Ratio > 65535)
            return false;
        Down[size_t(I)] = uint16_t(Ratio);
        // Every entry must equal the product exactly. The 3×3 Gaussian gives 1, 2, 1 both ways;
        // the 5×5 one with sum 159 fails at row 1, since 9 is not 2·4.
        for (int32_t J = 0; J < N; ++J)
            if (double(Matrix[size_t(I)][size_t(J)]) != double(Down[size_t(I)]) * Across[size_t(J)])
                return false;
        DownSum += Down[size_t(I)];
    }
    for (const uint16_t A : Across)
        AcrossSum += A;
    // The largest 16-bit sum is 255 times both factor sums. The binomial 5×5 gives 16·16·255 =
    // 65280, which passes, so no sum can wrap.
    return DownSum * AcrossSum * 255 <= 65535;
}

}  // namespace

void SeparableRowSums(const TPixelView& View, int32_t Y, int32_t Radius, const std::vector<uint16_t>& Down,
                      const std::vector<uint16_t>& Across, std::vector<uint16_t>& Columns,
                      std::vector<uint16_t>& Sums)
{
    // Vertical pass first: for every byte of row Y, alpha included, Columns holds the
    // down-weighted sum over the 2·Radius + 1 rows centred on Y. The caller must make sure those
    // rows exist.
    const int32_t N = 2 * Radius + 1;
    const int32_t Bytes = 4 * View.Width();
    Columns.assign(size_t(Bytes), 0);
    for (int32_t I = 0; I < N; ++I) {
        const uint8_t* P = View.Row(Y - Radius + I);
        const uint16_t Weight = Down[size_t(I)];
        if (Weight == 0)
            continue;
        int32_t K = 0;
#ifdef __SSE2__
        // Sixteen bytes at a time are widened to two sets of eight 16-bit lanes, multiplied
        // keeping the low 16 bits, and added. The scalar loop finishes the remaining bytes with
        // the same 16-bit wrap.
        const __m128i Weights = _mm_set1_epi16(int16_t(Weight));
        for (; K + 16 <= Bytes; K += 16) {
            const __m128i Sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P + K));
            auto* C = reinterpret_cast<__m128i*>(Columns.data() + K);
            const __m128i Low = _mm_unpacklo_epi8(Sixteen, _mm_setzero_si128());
            const __m128i High = _mm_unpackhi_epi8(Sixteen, _mm_setzero_si128());
            _mm_storeu_si128(C, _mm_add_epi16(_mm_loadu_si128(C), _mm_mullo_epi16(Low, Weights)));
            _mm_storeu_si128(C + 1, _mm_add_epi16(_mm_loadu_si128(C + 1), _mm_mullo_epi16(High, Weights)));
        }
#endif
        for (; K < Bytes; ++K)
            Columns[size_t(K)] = uint16_t(Columns[size_t(K)] + Weight * P[K]);
    }
    // Horizontal pass: Sums[K] belongs to byte K of pixel Radius + K/4 and adds the Columns at K +
    // 4J. Only 4·(W − 2·Radius) bytes have a full window, so width 10 and radius 1 give 32.
    const int32_t Inner = Bytes - 8 * Radius;
    Sums.assign(size_t(Inner), 0);
    for (int32_t J = 0; J < N; ++J) {
        const uint16_t Weight = Across[size_t(J)];
        if (Weight == 0)
            continue;
        const uint16_t* C = Columns.data() + 4 * J;
        int32_t K = 0;
#ifdef __SSE2__
        const __m128i Weights = _mm_set1_epi16(int16_t(Weight));
        for (; K + 8 <= Inner; K += 8) {
            auto* S = reinterpret_cast<__m128i*>(Sums.data() + K);
            const __m128i Eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(C + K));
            _mm_storeu_si128(S, _mm_add_epi16(_mm_loadu_si128(S), _mm_mullo_epi16(Eight, Weights)));
        }
#endif
        for (; K < Inner; ++K)
            Sums[size_t(K)] = uint16_t(Sums[size_t(K)] + Weight * C[K]);
    }
}

// Takes ownership of Bitmap, reads it as the source and returns a new picture; the source is
// released when the function returns.
std::unique_ptr<TGPBitmap> BitmapConvolve(std::unique_ptr<TGPBitmap> Bitmap, const TDyn2DArray& Matrix, float Factor,
                                          float Bias)
{
    const int32_t Radius = RadiusOf(Matrix);
    // The tap offsets use a row length of four bytes per pixel, which the source view's rows must
    // match.
    const std::ptrdiff_t Stride = std::ptrdiff_t(Bitmap->GetWidth()) * 4;
    const std::vector<TTap> Taps = TapsOf(Matrix, Radius, Stride);
    const double F = Factor;
    const double B = Bias;
    // Whole weights give whole sums, exact in integers as in doubles: then
    // the rounded result of every sum that can occur comes from a table.
    int64_t Lowest = 0, Highest = 0;
    bool Whole = true;
    for (const TTap& Tap : Taps) {
        Whole = Whole && Tap.Weight == std::trunc(Tap.Weight) && std::abs(Tap.Weight) <= 1 << 16;
        // Whole stays false once any tap fails. Negative weights only lower a sum and positive
        // ones only raise it, so Lowest and Highest bound every sum; Laplacian 3×3 gives −2040 to
        // 2040, a table of 4081 entries.
        if (Whole)
            (Tap.Weight < 0 ? Lowest : Highest) += int64_t(Tap.Weight) * 255;
    }
    // Fewer than 2^20 table entries keeps the table small and every integer sum within int32
    // range.
    if (Whole && Highest - Lowest < 1 << 20) {
        std::vector<uint8_t> Table(size_t(Highest - Lowest + 1));
        // For example, Gaussian 3×3 with factor 1/16 on a flat 100 has sum 1600, which gives 100.
        for (int64_t Sum = Lowest; Sum <= Highest; ++Sum)
            Table[size_t(Sum - Lowest)] = RoundClampByte(F * double(Sum) + B);
        std::vector<std::pair<std::ptrdiff_t, int32_t>> WholeTaps;
        for (const TTap& Tap : Taps)
            WholeTaps.emplace_back(Tap.Offset, int32_t(Tap.Weight));
        // The pointer is shifted so that Rounded takes the signed sum directly: Rounded[Lowest] is
        // Table[0].
        const uint8_t* Rounded = Table.data() - Lowest;
        std::vector<uint16_t> Down, Across;
        // Only kernels with non-negative whole entries pass, so Lowest is 0 and the unsigned Sums
        // index the table from 0.
        if (SmallSeparable(Matrix, Radius, Down, Across))
            return ConvolveInteriorRows(*Bitmap, Radius, [&](const TPixelView& View, int32_t Y, uint8_t* Row) {
                // One pair of buffers per thread, reused from row to row.
                thread_local std::vector<uint16_t> Columns, Sums;
                SeparableRowSums(View, Y, Radius, Down, Across, Columns, Sums);
                const uint8_t* S = View.Row(Y) + 4 * Radius;
                uint8_t* D = Row + 4 * Radius;
                // Sums has four entries per interior pixel; the alpha sum goes unused, and the
                // source alpha is copied instead.
                for (size_t K = 0; K < Sums.size(); K += 4) {
                    D[K] = Rounded[Sums[K]];
                    D[K + 1] = Rounded[Sums[K + 1]];
                    D[K + 2] = Rounded[Sums[K + 2]];
                    D[K + 3] = S[K + 3];
                }
            });
        return ConvolveInterior(*Bitmap, Radius, [&](const uint8_t* S, uint8_t* D) {
            int32_t Sum[3] = {0, 0, 0};
            for (const auto& [Offset, Weight] : WholeTaps) {
                const uint8_t* P = S + Offset;
                Sum[0] += Weight * P[0];
                Sum[1] += Weight * P[1];
                Sum[2] += Weight * P[2];
            }
            for (int32_t C = 0; C < 3; ++C)
                D[C] = Rounded[Sum[C]];
        });
    }
    // Fractional or large weights: the sums are kept in double, and the factor and bias are
    // applied per pixel.
    return ConvolveInterior(*Bitmap, Radius, [&](const uint8_t* S, uint8_t* D) {
        double Sum[3] = {0, 0, 0};
        for (const TTap& Tap : Taps) {
            const uint8_t* P = S + Tap.Offset;
            Sum[0] += Tap.Weight * P[0];
            Sum[1] += Tap.Weight * P[1];
            Sum[2] += Tap.Weight * P[2];
        }
        for (int32_t C = 0; C < 3; ++C)
            D[C] = RoundClampByte(F * Sum[C] + B);
    });
}

std::unique_ptr<TGPBitmap> BitmapConvolve2(std::unique_ptr<TGPBitmap> Bitmap, const TDyn2DArray& Matrix,
                                           const TDyn2DArray& Matrix2)
{
    // Both kernels must have the same radius; otherwise the radius becomes −1 and the result stays
    // transparent black.
    int32_t Radius = RadiusOf(Matrix);
    if (RadiusOf(Matrix2) != Radius)
        Radius = -1;
    const std::ptrdiff_t Stride = std::ptrdiff_t(Bitmap->GetWidth()) * 4;
    const std::vector<TTap> Taps = TapsOf(Matrix, Radius, Stride);
    const std::vector<TTap> Taps2 = TapsOf(Matrix2, Radius, Stride);
    return ConvolveInterior(*Bitmap, Radius, [&](const uint8_t* S, uint8_t* D) {
        double Sum[3] = {0, 0, 0};
        double Sum2[3] = {0, 0, 0};
        for (const TTap& Tap : Taps)
            for (int32_t C = 0; C < 3; ++C)
                Sum[C] += Tap.Weight * S[Tap.Offset + C];
        for (const TTap& Tap : Taps2)
            for (int32_t C = 0; C < 3; ++C)
                Sum2[C] += Tap.Weight * S[Tap.Offset + C];
        // The magnitude of the two responses, without factor or bias. Sobel across a step from 0
        // to 255 gives 255 + 510 + 255 = 1020 and 0, clamped to 255.
        for (int32_t C = 0; C < 3; ++C)
            D[C] = RoundClampByte(std::sqrt(Sum[C] * Sum[C] + Sum2[C] * Sum2[C]));
    });
}

std::unique_ptr<TGPBitmap> BitmapApplyConvolution(std::unique_ptr<TGPBitmap> Bitmap,
                                                  const TGPConvolutionFilterBase* Filter)
{
    // With no filter, the bitmap is returned as it is.
    if (!Filter)
        return Bitmap;
    // Grey filters convert the source in place first; MaxAlpha 255 leaves alpha as it is.
    if (Filter->GrayScale())
        BitmapGrayScale(*Bitmap, 255);
    // Gradient filters are tested first and skip factor, bias and the twin step.
    if (const auto* Gradient = dynamic_cast<const TGPConvolutionFilter2Matrix*>(Filter))
        return BitmapConvolve2(std::move(Bitmap), Gradient->Matrix(), Gradient->Matrix2());
    auto Result = BitmapConvolve(std::move(Bitmap), Filter->Matrix(), Filter->Factor(), Filter->Bias());
    // A twin with a found second filter runs that filter's kernel, factor and bias over the first
    // result; without one, only the first pass is returned.
    if (const auto* Twin = dynamic_cast<const TGPConvolutionTwinFilter*>(Filter); Twin && Twin->Filter2()) {
        const TGPConvolutionFilterBase* Second = Twin->Filter2();
        return BitmapConvolve(std::move(Result), Second->Matrix(), Second->Factor(), Second->Bias());
    }
    return Result;
}
