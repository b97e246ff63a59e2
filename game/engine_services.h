#pragma once

class AppServices;

// The game's implementation over the real services.
AppServices& EngineServices();
