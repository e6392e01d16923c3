// Control-sized frames spread over a canvas, listed in the order they were made (as a
// file lists its controls, not sorted by position), the same for every benchmark that
// asks with the same seed.
#pragma once

#include "ZPGeometry.h"

#include <random>
#include <vector>

// The format's largest canvas and its largest number of controls.
constexpr int ZPBenchmarkCanvasWidth = 4096;
constexpr int ZPBenchmarkCanvasHeight = 4120;
constexpr int ZPBenchmarkMostControls = 32767;

inline std::vector<ZPRect> ZPBenchmarkFrames(size_t count, int width = ZPBenchmarkCanvasWidth,
                                             int height = ZPBenchmarkCanvasHeight,
                                             unsigned seed = 7) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(0, width - 100);
    std::uniform_int_distribution<int> y(0, height - 30);
    std::uniform_int_distribution<int> w(16, 100);
    std::uniform_int_distribution<int> h(12, 30);
    std::vector<ZPRect> frames;
    frames.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // One draw per line, so that the order of the draws is fixed.
        const int left = x(random);
        const int top = y(random);
        const int right = left + w(random);
        const int bottom = top + h(random);
        frames.push_back(
            ZPMakeRect(float(left), float(top), float(right - left), float(bottom - top)));
    }
    return frames;
}
