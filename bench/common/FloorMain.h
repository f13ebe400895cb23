#pragma once
// The main of a Google benchmark program with floors: runs every registered benchmark through
// FloorReporter and returns non-zero when a figure had no floor. Unless the command line says
// otherwise, each benchmark runs 5 times, the repetitions of all of them interleaved at random
// (so a machine busy with other work weighs on a figure and its floor alike), and the medians
// are shown. The caller makes its Qt application first.
int RunBenchmarksWithFloors(int argc, char** argv);
