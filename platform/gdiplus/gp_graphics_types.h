/*
 * Plain enumerations for a graphics object's smoothing, text rendering, compositing,
 * interpolation, pixel offset, coordinate space and flush settings, plus 32-bit handles for saved
 * states and containers. They hold no logic, so code that switches on or stores these settings
 * depends only on the explicit values written here.
 */
#pragma once

// The settings of a GDI+ graphics, with GDI+'s numbering.

#include <cstdint>

enum SmoothingMode {
    // The -1 member forces a signed underlying type, so these values can be range-checked with
    // ordinary integer comparisons.
    SmoothingModeInvalid = -1,
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
    // This is an alias of AntiAlias (4), so a switch cannot list both as separate cases without a
    // duplicate-case error.
    SmoothingModeAntiAlias8x4 = SmoothingModeAntiAlias,
    SmoothingModeAntiAlias8x8 = 5
};

enum TextRenderingHint {
    TextRenderingHintSystemDefault = 0,
    TextRenderingHintSingleBitPerPixelGridFit = 1,
    TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3,
    TextRenderingHintAntiAlias = 4,
    TextRenderingHintClearTypeGridFit = 5
};

// SourceOver blends the drawn colour over the destination by alpha; SourceCopy replaces the
// destination, alpha included.
enum CompositingMode { CompositingModeSourceOver = 0, CompositingModeSourceCopy = 1 };

enum CompositingQuality {
    CompositingQualityInvalid = -1,
    CompositingQualityDefault = 0,
    CompositingQualityHighSpeed = 1,
    CompositingQualityHighQuality = 2,
    CompositingQualityGammaCorrected = 3,
    CompositingQualityAssumeLinear = 4
};

enum InterpolationMode {
    InterpolationModeInvalid = -1,
    InterpolationModeDefault = 0,
    InterpolationModeLowQuality = 1,
    InterpolationModeHighQuality = 2,
    InterpolationModeBilinear = 3,
    InterpolationModeBicubic = 4,
    InterpolationModeNearestNeighbor = 5,
    InterpolationModeHighQualityBilinear = 6,
    InterpolationModeHighQualityBicubic = 7
};

// Where pixel centres lie: on whole coordinates (default, none, high
// speed) or half a pixel further (half, high quality).
enum PixelOffsetMode {
    PixelOffsetModeInvalid = -1,
    PixelOffsetModeDefault = 0,
    PixelOffsetModeHighSpeed = 1,
    PixelOffsetModeHighQuality = 2,
    PixelOffsetModeNone = 3,
    PixelOffsetModeHalf = 4
};

enum CoordinateSpace { CoordinateSpaceWorld = 0, CoordinateSpacePage = 1, CoordinateSpaceDevice = 2 };

enum FlushIntention { FlushIntentionFlush = 0, FlushIntentionSync = 1 };

using GraphicsState = uint32_t;
using GraphicsContainer = uint32_t;
