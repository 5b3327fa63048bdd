#pragma once

/// Frame time, in seconds. Game time follows the time scale; real time does not. Dates come from `Clock`.
namespace dm::Time {

constexpr float FixedStep = 0.02f;

float Delta();
float RealDelta();
/// Game time since the start of the run.
double Now();
/// Real time since the start of the run, including any time spent suspended.
double RealNow();
int FrameCount();

float Scale();
void SetScale(float scale);

/// For the frame loop: begins a frame that took `seconds`.
void Advance(float seconds);
/// For the frame loop: real time that passed with no frames.
void Skip(double seconds);
void Reset();

}  // namespace dm::Time
