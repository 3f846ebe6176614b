// How the stage sits in the window: scaled to fill it exactly on both axes (the aspect ratio is
// not kept), so window pixels and stage coordinates map by one scale per axis.
#pragma once

#include "runtime/geometry.h"

namespace quorlin {

struct StageView {
  double stageWidth = 1280;
  double stageHeight = 720;
  int windowWidth = 1280;
  int windowHeight = 720;

  double scaleX() const { return windowWidth > 0 ? windowWidth / stageWidth : 1; }
  double scaleY() const { return windowHeight > 0 ? windowHeight / stageHeight : 1; }
  // Stage space to window pixels.
  Matrix matrix() const { return {scaleX(), 0, 0, scaleY(), 0, 0}; }
  // A window pixel position to stage coordinates.
  Point toStage(double wx, double wy) const { return {wx / scaleX(), wy / scaleY()}; }
  // A stage point to window pixels.
  Point toWindow(double sx, double sy) const { return {sx * scaleX(), sy * scaleY()}; }
  // A touch position given as fractions (0..1) of the window to stage coordinates.
  Point touchToStage(double fx, double fy) const { return {fx * stageWidth, fy * stageHeight}; }
};

}  // namespace quorlin
