<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImageOverlayEditor</name>
    <message>
        <source>Single Shot</source>
        <comment>tooltip for tool button</comment>
        <translation>Single Shot</translation>
    </message>
    <message>
        <source>Select Image</source>
        <comment>tooltip for tool button</comment>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>tooltip for tool button</comment>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>tooltip for tool button</comment>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <comment>tooltip for tool button</comment>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <comment>tooltip for tool button</comment>
        <translation>Zoom to Fit</translation>
    </message>
    <message>
        <source>Small Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>Small Pen</translation>
    </message>
    <message>
        <source>Medium Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>Medium Pen</translation>
    </message>
    <message>
        <source>Large Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>Large Pen</translation>
    </message>
    <message>
        <source>Erase</source>
        <comment>tooltip for tool button</comment>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>tooltip for tool button</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>View and modify reference point</source>
        <comment>tooltip for tool button</comment>
        <translation>Show Reference Point</translation>
    </message>
    <message>
        <source>Set reference point manually</source>
        <comment>tooltip for tool button</comment>
        <translation>Set Reference Point Manually</translation>
    </message>
    <message>
        <source>Teach</source>
        <comment>tooltip for tool button</comment>
        <translation>Teach</translation>
    </message>
</context>
<context>
    <name>ImageOverlayWidget</name>
    <message>
        <source>Zoom %1%</source>
        <comment>text shown as image overlay after a zoom operation</comment>
        <translation>Zoom %1%</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::BarcodeEditorBasic</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetBarcodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::BarcodeEditorPro</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetBarcodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::CalibrationEditor</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetCalibration</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ColorClassifierEditor</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetColorClassifier</translation>
    </message>
    <message>
        <source>Color Classifier Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Color Classifier Basic</translation>
    </message>
    <message>
        <source>How To Use the Color Classifier Basic Lumet</source>
        <translation>How to Use the Color Classifier Basic Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or the &lt;b&gt;Open Folder&lt;/b&gt; button to load an image.&lt;br&gt;
2. Use one of the pens to mark the desired pixels.&lt;br&gt;
3. Click &lt;b&gt;Teach&lt;/b&gt; to create a model.</source>
        <translation>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;
2. Use one of the pens to mark the desired pixels.&lt;br&gt;
3. Click &lt;b&gt;Teach&lt;/b&gt; to create a model.</translation>
    </message>
    <message>
        <source>Model Sensitivity</source>
        <translation>Classification Settings</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Invert result region</source>
        <translation>Invert pixel selection</translation>
    </message>
    <message>
        <source>&lt;p&gt;If checked, the inverse of the result region is returned after classification.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Allows you to select all unmarked pixels.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Specify how closely the pixels have to match the model. The probability that a pixel is recognized as a matching color increases with higher sensitivity values. This setting is not part of the model and can be changed anytime.</source>
        <translation>Specify how closely the pixels have to match the model. The probability that a pixel is recognized as a matching color increases with higher sensitivity values. This setting doesn’t affect the model and can be changed anytime.</translation>
    </message>
    <message>
        <source>No model has been taught yet.</source>
        <translation>No model has been taught yet.</translation>
    </message>
    <message>
        <source>Teaching was completed successfully.</source>
        <translation>Teaching was successful.</translation>
    </message>
    <message>
        <source>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</translation>
    </message>
    <message>
        <source>You have loaded an image but haven&apos;t marked any pixels.</source>
        <translation>You have added an image but haven&apos;t marked any pixels.</translation>
    </message>
    <message>
        <source>Teaching canceled.</source>
        <translation>Teaching canceled.</translation>
    </message>
    <message>
        <source>Teaching failed. Reason: %1</source>
        <translation>Teaching failed. Reason: %1</translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>Teaching failed.</translation>
    </message>
    <message>
        <source>The image and/or the markings are different from the model currently trained. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>The image and/or the markings are different from the model taught. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</translation>
    </message>
    <message>
        <source>The teaching hasn’t been completed. If you close the Color Classifier Lumet now, no model will be created and all changes will be lost. Do you really want to close the Color Classifier Lumet?</source>
        <translation>The teaching hasn’t been completed. If you close the Color Classifier Lumet now, no model will be created and all changes will be lost. Do you really want to close the Color Classifier Lumet?</translation>
    </message>
    <message>
        <source>Be aware that the current image will be discarded if you add a new image. Do you really want to add a new image?</source>
        <translation>The current image will be discarded if you add a new image.&lt;br&gt;Do you really want to add a new image?</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>Couldn&apos;t open image file: %1</translation>
    </message>
    <message>
        <source>Please grab a live image or read an image from disk first.</source>
        <translation>Grab a live image, or open an image file from disk.</translation>
    </message>
    <message>
        <source>Please select a region first.</source>
        <translation>Select a region first.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataMatrixCodeEditorBasic</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetDataMatrixCodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataMatrixCodeEditorPro</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetDataMatrixCodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::FeatureExtractionEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Region Feature Extraction</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Region Feature Extraction</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionFeatureExtraction</translation>
    </message>
    <message>
        <source>These settings cannot be modified while the graph is running.</source>
        <comment>this is the tooltip used while the checkboxes are disabled</comment>
        <translation>These settings are not available while the recipe is running.</translation>
    </message>
    <message>
        <source>Region Features</source>
        <translation>Region Features</translation>
    </message>
    <message>
        <source>Select the features that you want to extract from the current region.</source>
        <translation>Select the features that you want to extract from the current region.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>The size of the region in pixels.</source>
        <translation>Size of the region in pixels.</translation>
    </message>
    <message>
        <source>Center of Gravity</source>
        <translation>Center of gravity</translation>
    </message>
    <message>
        <source>The pixel at the center of gravity of the region.</source>
        <translation>Pixel at the center of gravity of the region.</translation>
    </message>
    <message>
        <source>Axis-aligned bounding box</source>
        <translation>Axis-aligned bounding box</translation>
    </message>
    <message>
        <source>The smallest possible axis-aligned box around the region.</source>
        <translation>Smallest possible axis-aligned box around the region.</translation>
    </message>
    <message>
        <source>Oriented bounding box</source>
        <translation>Oriented bounding box</translation>
    </message>
    <message>
        <source>The smallest possible non-axis-aligned box around the region.</source>
        <translation>Smallest possible non-axis-aligned box around the region.</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>The roundness of the region as value between 0.0 and 1.0.</source>
        <translation>Roundness of the region as a value between 0.0 and 1.0.</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>Rectangularity</translation>
    </message>
    <message>
        <source>The rectangularity of the region as value between 0.0 and 1.0.</source>
        <translation>Rectangularity of the region as a value between 0.0 and 1.0.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::GeometricPatternMatchingEditorBasic</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetGeometricPatternMatching</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::GeometricPatternMatchingEditorPro</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetGeometricPatternMatching</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::Metrology1DEditor</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetMeasurements</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::QrCodeEditorBasic</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetQRCodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::QrCodeEditorPro</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetQRCodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::RegionMorphologyEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Region Morphology</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Region Morphology</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Dilation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionMorphology</translation>
    </message>
    <message>
        <source>Specify the radius of the circular region in pixels.</source>
        <translation>Specify the radius of the circular region in pixels.</translation>
    </message>
    <message>
        <source>Specify the width of the rectangular region in pixels.</source>
        <translation>Specify the width of the rectangular region in pixels.</translation>
    </message>
    <message>
        <source>Specify the height of the rectangular region in pixels. </source>
        <translation>Specify the height of the rectangular region in pixels. </translation>
    </message>
    <message>
        <source>Morphology Operations</source>
        <translation>Morphology Operation</translation>
    </message>
    <message>
        <source>Using the morphology operations, you can adjust the size and shape of a region.</source>
        <translation>Modify the size and shape of a region using a morphology operation.</translation>
    </message>
    <message>
        <source>Mask Shape</source>
        <translation>Mask Shape</translation>
    </message>
    <message>
        <source>You can specify the shape of the mask used for morphology operations.</source>
        <translation>Specify the shape of the mask used for morphology operations.</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Region Splitting</source>
        <translation>Region Splitting</translation>
    </message>
    <message>
        <source>Specify whether you want to turn connected components of a region into separate regions.</source>
        <translation>Specify whether you want to turn connected components of a region into separate regions.</translation>
    </message>
    <message>
        <source>Split regions</source>
        <translation>Split regions</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::RegionSelectionEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Region Selection</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Region Selection</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Square Millimeters</source>
        <translation>Square Millimeters</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionSelection</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum area of the regions you want to select.</source>
        <translation>Specify the minimum and maximum area of the regions you want to select.</translation>
    </message>
    <message>
        <source>Enable filtering by area size.</source>
        <translation>Enable filtering by area size.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Select the unit for the area size.</source>
        <translation>Select the unit for the area size.</translation>
    </message>
    <message>
        <source>Minimum size of the region in pixels or meters.</source>
        <translation>Minimum size of the region in pixels or square meters.</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Maximum size of the region in pixels or meters.</source>
        <translation>Maximum size of the region in pixels or square meters.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>The area has no upper limit.</source>
        <translation>The area has no upper limit.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum roundness of the regions you want to select.</source>
        <translation>Specify the minimum and maximum roundness of the regions you want to select.</translation>
    </message>
    <message>
        <source>Enable filtering by roundness.</source>
        <translation>Enable filtering by roundness.</translation>
    </message>
    <message>
        <source>Minimum roundness of the region.</source>
        <translation>Minimum roundness of the region.</translation>
    </message>
    <message>
        <source>Maximum roundness of the region.</source>
        <translation>Maximum roundness of the region.</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>Rectangularity</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum rectangularity of the regions you want to select.</source>
        <translation>Specify the minimum and maximum rectangularity of the regions you want to select.</translation>
    </message>
    <message>
        <source>Enable filtering by rectangularity.</source>
        <translation>Enable filtering by rectangularity.</translation>
    </message>
    <message>
        <source>Minimum rectangularity of the region.</source>
        <translation>Minimum rectangularity of the region.</translation>
    </message>
    <message>
        <source>Maximum rectangularity of the region.</source>
        <translation>Maximum rectangularity of the region.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::TemplateMatchingEditorBasic</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetTemplateMatching</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAbsoluteEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Absolute Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Absolute Thresholding Basic</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAbsoluteThresholding</translation>
    </message>
    <message>
        <source>Absolute Threshold</source>
        <translation>Thresholds</translation>
    </message>
    <message>
        <source>Pixels within a gray value range will be selected for the output region.</source>
        <translation>Specify the range of gray values for segmenting the image into regions.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Lower threshold</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>The output region contains all pixels with gray values above or the same as this value.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Upper threshold</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>The output region contains all pixels with gray values below or the same as this value.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAutoEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Auto Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Auto Thresholding Basic</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAutoThresholding</translation>
    </message>
    <message>
        <source>Auto Threshold</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Specify whether to output the dark or the light part of the image.</source>
        <translation>Specify whether to output the dark or the light part of the image.</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>The polarity indicates whether dark or light pixels are included in the resulting region.</source>
        <translation>The polarity indicates whether dark or light pixels are included in the output region.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdRelativeEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Relative Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Relative Thresholding Basic</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Lighter</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Darker</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Similar</translation>
    </message>
    <message>
        <source>Darker or lighter</source>
        <translation>Darker or lighter</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRelativeThresholding</translation>
    </message>
    <message>
        <source>Relative Threshold</source>
        <translation>How to Use the Relative Thresholding Basic Lumet</translation>
    </message>
    <message>
        <source>1. Specify a Filter size for generating a low-pass filtered image as the reference image.&lt;br&gt;
2. Specify the Relative threshold to segment the input image relative to the reference image.&lt;br&gt;
3. Specify the Polarity to define which pixels to include in the resulting region.</source>
        <translation>1. Specify a filter size for generating a low-pass filtered image as the reference image.&lt;br&gt;
2. Specify the threshold in relation to the relative image for including pixels in the output region.&lt;br&gt;
3. Specify the polarity to define which pixels to include in the output region.</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Filter size</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>The input image is filtered with a square mean filter of the size specified here.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Relative threshold</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>Specify the threshold  in relation to the relative image for including pixels in the output region.</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Dark: Pixels with gray values below or equal the threshold (relative image  – threshold) are included. 

Light: Pixels with gray values above or equal (relative image  – threshold) are segmented. 

Similar: Pixels with gray values in the range of (relative image  – threshold) to (relative image  + threshold) are included. 

Different: Pixels with gray values below or equal (relative image  – threshold) or above or equal (relative image  + threshold) are included. </source>
        <translation>The polarity indicates which pixels in relation to the relative image are included in the output region. </translation>
    </message>
</context>
<context>
    <name>Vantix::DataProcessingGui::Core::HelpLink</name>
    <message>
        <source>Copy Link Location</source>
        <translation>Copy Link Location</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ToolCall</name>
    <message>
        <source>The tool reported an error:
%1</source>
        <translation>The tool reported an error:
%1</translation>
    </message>
    <message>
        <source>The tool reported an unknown error.</source>
        <translation>The tool reported an unknown error.</translation>
    </message>
</context>
</TS>
