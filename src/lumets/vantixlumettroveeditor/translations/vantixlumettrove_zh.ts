<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ImageOverlayEditor</name>
    <message>
        <source>Single Shot</source>
        <comment>tooltip for tool button</comment>
        <translation>单次采集</translation>
    </message>
    <message>
        <source>Select Image</source>
        <comment>tooltip for tool button</comment>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>tooltip for tool button</comment>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>tooltip for tool button</comment>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <comment>tooltip for tool button</comment>
        <translation>缩放 100%</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <comment>tooltip for tool button</comment>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Small Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>小画笔</translation>
    </message>
    <message>
        <source>Medium Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>中画笔</translation>
    </message>
    <message>
        <source>Large Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>大画笔</translation>
    </message>
    <message>
        <source>Erase</source>
        <comment>tooltip for tool button</comment>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>tooltip for tool button</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>View and modify reference point</source>
        <comment>tooltip for tool button</comment>
        <translation>显示参考点</translation>
    </message>
    <message>
        <source>Set reference point manually</source>
        <comment>tooltip for tool button</comment>
        <translation>手动设置参考点</translation>
    </message>
    <message>
        <source>Teach</source>
        <comment>tooltip for tool button</comment>
        <translation>示教</translation>
    </message>
</context>
<context>
    <name>ImageOverlayWidget</name>
    <message>
        <source>Zoom %1%</source>
        <comment>text shown as image overlay after a zoom operation</comment>
        <translation>缩放 %1%</translation>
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
        <translation>颜色分类器基础版</translation>
    </message>
    <message>
        <source>How To Use the Color Classifier Basic Lumet</source>
        <translation>如何使用颜色分类器基础版 Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or the &lt;b&gt;Open Folder&lt;/b&gt; button to load an image.&lt;br&gt;
2. Use one of the pens to mark the desired pixels.&lt;br&gt;
3. Click &lt;b&gt;Teach&lt;/b&gt; to create a model.</source>
        <translation>1. 单击&lt;b&gt;单次采集&lt;/b&gt;按钮采集图像，或单击&lt;b&gt;打开图像&lt;/b&gt;按钮加载图像。&lt;br&gt;
2. 使用任一画笔标记所需的像素。&lt;br&gt;
3. 单击&lt;b&gt;示教&lt;/b&gt;创建模型。</translation>
    </message>
    <message>
        <source>Model Sensitivity</source>
        <translation>模型灵敏度</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Invert result region</source>
        <translation>反转结果区域</translation>
    </message>
    <message>
        <source>&lt;p&gt;If checked, the inverse of the result region is returned after classification.&lt;/p&gt;</source>
        <translation>&lt;p&gt;选中后，分类后返回结果区域的反向区域。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Specify how closely the pixels have to match the model. The probability that a pixel is recognized as a matching color increases with higher sensitivity values. This setting is not part of the model and can be changed anytime.</source>
        <translation>指定像素与模型的匹配程度。灵敏度值越高，像素被识别为匹配颜色的可能性越大。此设置不属于模型，可随时更改。</translation>
    </message>
    <message>
        <source>No model has been taught yet.</source>
        <translation>尚未示教任何模型。</translation>
    </message>
    <message>
        <source>Teaching was completed successfully.</source>
        <translation>示教已成功完成。</translation>
    </message>
    <message>
        <source>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>所做的更改需要重新示教。要示教新模型，请单击&lt;b&gt;示教&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <source>You have loaded an image but haven&apos;t marked any pixels.</source>
        <translation>您已加载图像，但尚未标记任何像素。</translation>
    </message>
    <message>
        <source>Teaching canceled.</source>
        <translation>示教已取消。</translation>
    </message>
    <message>
        <source>Teaching failed. Reason: %1</source>
        <translation>示教失败。原因：%1</translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>示教失败。</translation>
    </message>
    <message>
        <source>The image and/or the markings are different from the model currently trained. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>图像和/或标记与当前示教的模型不同。要使用当前设置创建模型，请单击&lt;b&gt;示教&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <source>The teaching hasn’t been completed. If you close the Color Classifier Lumet now, no model will be created and all changes will be lost. Do you really want to close the Color Classifier Lumet?</source>
        <translation>示教尚未完成。如果现在关闭颜色分类器 Lumet，将不会创建模型，并且所有更改都将丢失。确实要关闭颜色分类器 Lumet 吗？</translation>
    </message>
    <message>
        <source>Be aware that the current image will be discarded if you add a new image. Do you really want to add a new image?</source>
        <translation>请注意，如果添加新图像，当前图像将被丢弃。确实要添加新图像吗？</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>图像文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>无法打开图像文件 %1</translation>
    </message>
    <message>
        <source>Please grab a live image or read an image from disk first.</source>
        <translation>请先采集实时图像或从磁盘读取图像。</translation>
    </message>
    <message>
        <source>Please select a region first.</source>
        <translation>请先选择一个区域。</translation>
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
        <translation>框架</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Region Feature Extraction</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>区域特征提取</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionFeatureExtraction</translation>
    </message>
    <message>
        <source>These settings cannot be modified while the graph is running.</source>
        <comment>this is the tooltip used while the checkboxes are disabled</comment>
        <translation>配方运行期间无法更改这些设置。</translation>
    </message>
    <message>
        <source>Region Features</source>
        <translation>区域特征</translation>
    </message>
    <message>
        <source>Select the features that you want to extract from the current region.</source>
        <translation>选择要从当前区域中提取的特征。</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>The size of the region in pixels.</source>
        <translation>区域的大小（像素）。</translation>
    </message>
    <message>
        <source>Center of Gravity</source>
        <translation>重心</translation>
    </message>
    <message>
        <source>The pixel at the center of gravity of the region.</source>
        <translation>位于区域重心的像素。</translation>
    </message>
    <message>
        <source>Axis-aligned bounding box</source>
        <translation>轴对齐边界框</translation>
    </message>
    <message>
        <source>The smallest possible axis-aligned box around the region.</source>
        <translation>包围区域的最小轴对齐矩形框。</translation>
    </message>
    <message>
        <source>Oriented bounding box</source>
        <translation>定向边界框</translation>
    </message>
    <message>
        <source>The smallest possible non-axis-aligned box around the region.</source>
        <translation>包围区域的最小非轴对齐矩形框。</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>圆度</translation>
    </message>
    <message>
        <source>The roundness of the region as value between 0.0 and 1.0.</source>
        <translation>区域的圆度，取值介于 0.0 和 1.0 之间。</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>矩形度</translation>
    </message>
    <message>
        <source>The rectangularity of the region as value between 0.0 and 1.0.</source>
        <translation>区域的矩形度，取值介于 0.0 和 1.0 之间。</translation>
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
        <translation>框架</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Region Morphology</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>区域形态学</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>开运算</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>闭运算</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>腐蚀</translation>
    </message>
    <message>
        <source>Dilation</source>
        <translation>膨胀</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionMorphology</translation>
    </message>
    <message>
        <source>Specify the radius of the circular region in pixels.</source>
        <translation>指定圆形区域的半径（像素）。</translation>
    </message>
    <message>
        <source>Specify the width of the rectangular region in pixels.</source>
        <translation>指定矩形区域的宽度（像素）。</translation>
    </message>
    <message>
        <source>Specify the height of the rectangular region in pixels. </source>
        <translation>指定矩形区域的高度（像素）。</translation>
    </message>
    <message>
        <source>Morphology Operations</source>
        <translation>形态学运算</translation>
    </message>
    <message>
        <source>Using the morphology operations, you can adjust the size and shape of a region.</source>
        <translation>使用形态学运算修改区域的大小和形状。</translation>
    </message>
    <message>
        <source>Mask Shape</source>
        <translation>掩模形状</translation>
    </message>
    <message>
        <source>You can specify the shape of the mask used for morphology operations.</source>
        <translation>指定形态学运算所用掩模的形状。</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Region Splitting</source>
        <translation>区域拆分</translation>
    </message>
    <message>
        <source>Specify whether you want to turn connected components of a region into separate regions.</source>
        <translation>指定是否将区域的连通分量拆分为单独的区域。</translation>
    </message>
    <message>
        <source>Split regions</source>
        <translation>拆分区域</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::RegionSelectionEditor</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Region Selection</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>区域选择</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Square Millimeters</source>
        <translation>平方毫米</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionSelection</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum area of the regions you want to select.</source>
        <translation>指定要选择的区域的最小和最大面积。</translation>
    </message>
    <message>
        <source>Enable filtering by area size.</source>
        <translation>启用按面积大小筛选。</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Select the unit for the area size.</source>
        <translation>选择面积大小的单位。</translation>
    </message>
    <message>
        <source>Minimum size of the region in pixels or meters.</source>
        <translation>区域的最小大小（像素或平方米）。</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Maximum size of the region in pixels or meters.</source>
        <translation>区域的最大大小（像素或平方米）。</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>The area has no upper limit.</source>
        <translation>面积没有上限。</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>圆度</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum roundness of the regions you want to select.</source>
        <translation>指定要选择的区域的最小和最大圆度。</translation>
    </message>
    <message>
        <source>Enable filtering by roundness.</source>
        <translation>启用按圆度筛选。</translation>
    </message>
    <message>
        <source>Minimum roundness of the region.</source>
        <translation>区域的最小圆度。</translation>
    </message>
    <message>
        <source>Maximum roundness of the region.</source>
        <translation>区域的最大圆度。</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>矩形度</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum rectangularity of the regions you want to select.</source>
        <translation>指定要选择的区域的最小和最大矩形度。</translation>
    </message>
    <message>
        <source>Enable filtering by rectangularity.</source>
        <translation>启用按矩形度筛选。</translation>
    </message>
    <message>
        <source>Minimum rectangularity of the region.</source>
        <translation>区域的最小矩形度。</translation>
    </message>
    <message>
        <source>Maximum rectangularity of the region.</source>
        <translation>区域的最大矩形度。</translation>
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
        <translation>框架</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Absolute Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>绝对阈值分割 Basic</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAbsoluteThresholding</translation>
    </message>
    <message>
        <source>Absolute Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Pixels within a gray value range will be selected for the output region.</source>
        <translation>指定将图像分割为区域所用的灰度值范围。</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>下阈值</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>输出区域包含灰度值大于或等于此值的所有像素。</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>上阈值</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>输出区域包含灰度值小于或等于此值的所有像素。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAutoEditor</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Auto Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>自动阈值分割 Basic</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAutoThresholding</translation>
    </message>
    <message>
        <source>Auto Threshold</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>Specify whether to output the dark or the light part of the image.</source>
        <translation>指定输出图像的暗部还是亮部。</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>The polarity indicates whether dark or light pixels are included in the resulting region.</source>
        <translation>极性指示输出区域包含暗像素还是亮像素。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdRelativeEditor</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Relative Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>相对阈值分割 Basic</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>更亮</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>更暗</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>相似</translation>
    </message>
    <message>
        <source>Darker or lighter</source>
        <translation>更暗或更亮</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRelativeThresholding</translation>
    </message>
    <message>
        <source>Relative Threshold</source>
        <translation>如何使用相对阈值分割 Basic Lumet</translation>
    </message>
    <message>
        <source>1. Specify a Filter size for generating a low-pass filtered image as the reference image.&lt;br&gt;
2. Specify the Relative threshold to segment the input image relative to the reference image.&lt;br&gt;
3. Specify the Polarity to define which pixels to include in the resulting region.</source>
        <translation>1. 指定滤波器大小，用于生成作为参考图像的低通滤波图像。&lt;br&gt;
2. 指定相对于参考图像的阈值，用于确定输出区域包含的像素。&lt;br&gt;
3. 指定极性，以定义输出区域包含哪些像素。</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>滤波器大小</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>输入图像使用此处指定大小的方形均值滤波器进行滤波。</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>相对阈值</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>指定相对于参考图像的阈值，用于确定输出区域包含的像素。</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>Dark: Pixels with gray values below or equal the threshold (relative image  – threshold) are included. 

Light: Pixels with gray values above or equal (relative image  – threshold) are segmented. 

Similar: Pixels with gray values in the range of (relative image  – threshold) to (relative image  + threshold) are included. 

Different: Pixels with gray values below or equal (relative image  – threshold) or above or equal (relative image  + threshold) are included. </source>
        <translation>极性指示输出区域包含哪些相对于参考图像的像素。</translation>
    </message>
</context>
<context>
    <name>Vantix::DataProcessingGui::Core::HelpLink</name>
    <message>
        <source>Copy Link Location</source>
        <translation>复制链接地址</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ToolCall</name>
    <message>
        <source>The tool reported an error:
%1</source>
        <translation>工具报告了一个错误：
%1</translation>
    </message>
    <message>
        <source>The tool reported an unknown error.</source>
        <translation>工具报告了一个未知错误。</translation>
    </message>
</context>
</TS>
