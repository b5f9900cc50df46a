#pragma once

#include "board/extras/SpawnedExtraScript.h"

// Pick-ups that stay on their cell for as long as they would be of no use.
namespace tv {

class ConverterExtra : public SpawnedExtraScript {
public:
    void Action() override;
};

/// Fills the companion meter.
class CompanionChargerExtra : public SpawnedExtraScript {
public:
    void Action() override;
};

}
