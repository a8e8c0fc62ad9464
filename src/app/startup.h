#pragma once

namespace zorvi {

// What the process sets up before the root view loads: names for the preferences store, the
// window icon, the Material style and the font families. Call after creating the application.
void configureApplication();

} // namespace zorvi
