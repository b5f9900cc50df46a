#pragma once

namespace tv {

class Template;
template<class> class Description;

/// One row of a table of random extras.
struct Extra {
    static void describe(Description<Extra>& d);

    const Template* prefab = nullptr;
    float probability = 0;
};

}
