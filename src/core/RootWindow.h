#pragma once

class QQmlApplicationEngine;

namespace kalvento {

class AppServices;

// Loads the root window into the engine the way the program starts: the services as its required
// property and the interface language applied. The program, its start-up benchmark and the tests'
// program harness all go through here, so they measure and test the same start.
void loadRootWindow(QQmlApplicationEngine& engine, AppServices& services);

} // namespace kalvento
