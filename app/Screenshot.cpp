/*
 * Carries one problem text through setting up the backend, drawing and writing the PNG; a step
 * runs only while the text is empty, so the first failure is the one logged.
 */
#include "app/Screenshot.h"

#include "platform/render/OffscreenBackend.h"
#include "platform/render/Renderer.h"

namespace lastline {

bool SaveScreenshot(ll::World& world, const std::filesystem::path& png) {
  ll::OffscreenBackend backend;
  std::string problem = backend.Problem();
  if (problem.empty()) problem = world.Get<ll::Renderer>().DrawOnce(backend);
  if (problem.empty() && !backend.SavePng(png)) problem = backend.Problem();
  if (problem.empty()) return true;
  world.GetLog().Error("no screenshot: " + problem);
  return false;
}

}  // namespace lastline
