// A forecast as mirte-cli writes it, in `forecast --json` and for every class of `summary --json`.
#pragma once

#include "json.h"

#include "totals/forecast.h"

// `head` (an object) with "rows", "total", "line" and "periodsPerWeek" added after its own members.
Json forecastJson(const Forecast& forecast, Json head);
