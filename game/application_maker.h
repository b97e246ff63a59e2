#pragma once

// Creates the application over the real services and the system clock when
// g_application is null.
void CreateApplication();
// Deletes the application and clears g_application.
void DestroyApplication();
