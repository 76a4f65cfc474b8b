// How the grasshopper of Guess shape draws each of its figures, and the answers offered for it. Headings are
// degrees clockwise from facing right; times are seconds.
#pragma once

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Geometry.h"

namespace marrowpine {

struct ShapeScript {
  struct Line {
    double seconds;
    engine::Point to;
    bool silent = false;
  };
  // Begins at its first point, wherever the grasshopper stands.
  struct Curve {
    double seconds;
    std::vector<engine::Point> points;
    bool silent = false;
  };
  struct Turn {
    float heading;
    double seconds = 0;
  };
  struct TurnBy {
    float degrees;
    double seconds;
  };
  struct PenUp {};
  struct PenDown {};
  using ScriptStep = std::variant<Line, Curve, Turn, TurnBy, PenUp, PenDown>;

  // Turns the grasshopper while it follows a curve. The wait counts from the start of the approach.
  struct HeadingTrack {
    double wait = 0;
    std::vector<ScriptStep> turns{};
  };

  std::string_view figure;
  // One character a button, the right one first. Empty for a shape, whose buttons show the six shapes.
  std::string_view answers{};
  engine::Point start;
  float firstHeading;
  // The pen is down when they begin, and is lifted after the last.
  std::vector<ScriptStep> steps;
  HeadingTrack headingTrack{};
  // The stroke sounds during the approach.
  bool earlySound = false;
};

inline constexpr int kFigureCount = 41;
// Six shapes, A to Z, then the digits 1, 2, 3, 5, 6, 7, 8, 9 and 0. A `shapeId` counts them from 1.
extern const std::array<ShapeScript, kFigureCount> shapeScripts;

}  // namespace marrowpine
