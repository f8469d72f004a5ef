#pragma once

#include <vantixlumettrove/teachstate.h>

#include <gcbase/gcstring.h>

namespace Plugin {
namespace VantixLumetTrove {

// The settings of the matching tools: what the model is taught from and how it is searched.
struct MatchingSettings
{
    enum EdgeColor : int
    {
        EdgeColor_Green = 0,
        EdgeColor_Cyan = 1,
        EdgeColor_Pink = 2,
        EdgeColor_Yellow = 3,
    };

    enum ScalingMethod : int
    {
        ScalingMethod_None = 0,
        ScalingMethod_Isotropic = 1,
        ScalingMethod_Anisotropic = 2,
    };

    enum Polarity : int
    {
        Polarity_UsePolarity = 0,
        Polarity_IgnoreGlobalPolarity = 1,
        Polarity_IgnoreLocalPolarity = 2,
    };

    // What the editor last showed about the model, kept by the tool.
    class TeachState : public VantixLumetTrove::TeachState
    {
    public:
        enum Id : int
        {
            Id_None = 0,
            Id_NoModel = 1,
            Id_Taught = 2,
            Id_TeachingNeeded = 3,
            Id_ImageWithoutMarks = 4,
            Id_Canceled = 5,
            Id_FailedWithReason = 6,
            Id_Failed = 7,
            Id_InputsDifferFromModel = 8,
        };

        // A tool that was never taught.
        TeachState()
            : VantixLumetTrove::TeachState(Id_NoModel, "No model has been taught yet.", Severity_Information)
        { }
        TeachState(int id, const GenICam::gcstring& messageRich, Severity severity)
            : VantixLumetTrove::TeachState(id, messageRich, severity)
        { }
    };

    // Limits of the execution settings.
    static constexpr int sm_minMaxNumMatches = 1;
    static constexpr int sm_maxMaxNumMatches = 1000;
    static constexpr double sm_minMinScore = 0.0;
    static constexpr double sm_maxMinScore = 1.0;
    static constexpr double sm_minTimeoutSeconds = 0.02;
    static constexpr double sm_maxTimeoutSeconds = 60.0;

    // Limits of the teach settings.
    static constexpr int sm_minTeachContrast = 0;
    static constexpr int sm_maxTeachContrast = 65535;
    static constexpr double sm_minScaling = 0.1;
    static constexpr double sm_maxScaling = 5.0;

    // Fewest edge pixels a model is taught from.
    static constexpr int sm_minModelEdgePixels = 16;

    // The teach settings: a change of any of them asks for a new model.
    struct Teach
    {
        int contrast = 30;
        bool contrastIsAuto = false;
        ScalingMethod scalingMethod = ScalingMethod_Isotropic;
        double scalingIsoMin = 0.8;
        double scalingIsoMax = 1.2;
        double scalingVerticalMin = 0.9;
        double scalingVerticalMax = 1.1;
        double scalingHorizontalMin = 0.9;
        double scalingHorizontalMax = 1.1;
        Polarity polarity = Polarity_IgnoreGlobalPolarity;
        // Radians.
        double searchAngleTarget = 0.0;
        double searchAngleTolerance = 0.7853981633974483;

        bool operator==(const Teach& o) const
        {
            return contrast == o.contrast && contrastIsAuto == o.contrastIsAuto && scalingMethod == o.scalingMethod
                && scalingIsoMin == o.scalingIsoMin && scalingIsoMax == o.scalingIsoMax
                && scalingVerticalMin == o.scalingVerticalMin && scalingVerticalMax == o.scalingVerticalMax
                && scalingHorizontalMin == o.scalingHorizontalMin && scalingHorizontalMax == o.scalingHorizontalMax
                && polarity == o.polarity && searchAngleTarget == o.searchAngleTarget
                && searchAngleTolerance == o.searchAngleTolerance;
        }
        bool operator!=(const Teach& o) const { return !(*this == o); }
    };

    // How the tool searches and shows its model; no new model is needed when they change.
    struct Execution
    {
        EdgeColor edgeColor = EdgeColor_Cyan;
        int maxNumMatches = 3;
        bool maxNumMatchesIsUnlimited = false;
        double minScore = 0.7;
        double timeoutSeconds = 2.0;
        bool timeoutIsEnabled = true;
    };

    Teach teach;
    Execution execution;
};

} // namespace VantixLumetTrove
} // namespace Plugin
