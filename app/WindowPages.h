#pragma once

// The pages of the main window's page control (PageControl1), in tab order.
enum class MainPage { Constants = 0, MainInputs = 1, Result = 2, Others = 3 };

// The pages of the notebook (Notebook1) on the "Others" page: the two line charts, the surface,
// the engine illustration.
enum class NotebookPage { Default = 0, Surface = 1, Other = 2 };
