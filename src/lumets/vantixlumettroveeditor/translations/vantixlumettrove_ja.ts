<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ImageOverlayEditor</name>
    <message>
        <source>Single Shot</source>
        <comment>tooltip for tool button</comment>
        <translation>シングルショット</translation>
    </message>
    <message>
        <source>Select Image</source>
        <comment>tooltip for tool button</comment>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>tooltip for tool button</comment>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>tooltip for tool button</comment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <comment>tooltip for tool button</comment>
        <translation>100% 表示</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <comment>tooltip for tool button</comment>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Small Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>小さいペン</translation>
    </message>
    <message>
        <source>Medium Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>中くらいのペン</translation>
    </message>
    <message>
        <source>Large Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>大きいペン</translation>
    </message>
    <message>
        <source>Erase</source>
        <comment>tooltip for tool button</comment>
        <translation>消去</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>tooltip for tool button</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>View and modify reference point</source>
        <comment>tooltip for tool button</comment>
        <translation>基準点を表示</translation>
    </message>
    <message>
        <source>Set reference point manually</source>
        <comment>tooltip for tool button</comment>
        <translation>基準点を手動で設定</translation>
    </message>
    <message>
        <source>Teach</source>
        <comment>tooltip for tool button</comment>
        <translation>ティーチ</translation>
    </message>
</context>
<context>
    <name>ImageOverlayWidget</name>
    <message>
        <source>Zoom %1%</source>
        <comment>text shown as image overlay after a zoom operation</comment>
        <translation>ズーム %1%</translation>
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
        <translation>カラー分類器 Basic</translation>
    </message>
    <message>
        <source>How To Use the Color Classifier Basic Lumet</source>
        <translation>カラー分類器 Basic Lumet の使い方</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or the &lt;b&gt;Open Folder&lt;/b&gt; button to load an image.&lt;br&gt;
2. Use one of the pens to mark the desired pixels.&lt;br&gt;
3. Click &lt;b&gt;Teach&lt;/b&gt; to create a model.</source>
        <translation>1. &lt;b&gt;シングルショット&lt;/b&gt;ボタンをクリックして画像を取得するか、&lt;b&gt;画像を開く&lt;/b&gt;ボタンをクリックして画像を読み込みます。&lt;br&gt;
2. いずれかのペンで目的のピクセルをマークします。&lt;br&gt;
3. &lt;b&gt;ティーチ&lt;/b&gt;をクリックしてモデルを作成します。</translation>
    </message>
    <message>
        <source>Model Sensitivity</source>
        <translation>モデルの感度</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Invert result region</source>
        <translation>結果領域を反転</translation>
    </message>
    <message>
        <source>&lt;p&gt;If checked, the inverse of the result region is returned after classification.&lt;/p&gt;</source>
        <translation>&lt;p&gt;オンにすると、分類後に結果領域の反転が返されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Specify how closely the pixels have to match the model. The probability that a pixel is recognized as a matching color increases with higher sensitivity values. This setting is not part of the model and can be changed anytime.</source>
        <translation>ピクセルがモデルにどの程度一致する必要があるかを指定します。感度の値が高いほど、ピクセルが一致する色として認識される可能性が高くなります。この設定はモデルの一部ではなく、いつでも変更できます。</translation>
    </message>
    <message>
        <source>No model has been taught yet.</source>
        <translation>モデルはまだティーチされていません。</translation>
    </message>
    <message>
        <source>Teaching was completed successfully.</source>
        <translation>ティーチが正常に完了しました。</translation>
    </message>
    <message>
        <source>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>ティーチが必要な変更が加えられました。新しいモデルをティーチするには、&lt;b&gt;ティーチ&lt;/b&gt;ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>You have loaded an image but haven&apos;t marked any pixels.</source>
        <translation>画像を読み込みましたが、ピクセルがマークされていません。</translation>
    </message>
    <message>
        <source>Teaching canceled.</source>
        <translation>ティーチがキャンセルされました。</translation>
    </message>
    <message>
        <source>Teaching failed. Reason: %1</source>
        <translation>ティーチに失敗しました。理由: %1</translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>ティーチに失敗しました。</translation>
    </message>
    <message>
        <source>The image and/or the markings are different from the model currently trained. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>画像またはマーキングが現在ティーチされているモデルと異なります。現在の設定でモデルを作成するには、&lt;b&gt;ティーチ&lt;/b&gt;ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>The teaching hasn’t been completed. If you close the Color Classifier Lumet now, no model will be created and all changes will be lost. Do you really want to close the Color Classifier Lumet?</source>
        <translation>ティーチが完了していません。今カラー分類器 Lumet を閉じると、モデルは作成されず、すべての変更が失われます。カラー分類器 Lumet を閉じてもよろしいですか？</translation>
    </message>
    <message>
        <source>Be aware that the current image will be discarded if you add a new image. Do you really want to add a new image?</source>
        <translation>新しい画像を追加すると、現在の画像は破棄されます。新しい画像を追加してもよろしいですか？</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>画像ファイル (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>画像ファイル %1 を開けませんでした</translation>
    </message>
    <message>
        <source>Please grab a live image or read an image from disk first.</source>
        <translation>先にライブ画像を取得するか、ディスクから画像を読み込んでください。</translation>
    </message>
    <message>
        <source>Please select a region first.</source>
        <translation>先に領域を選択してください。</translation>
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
        <translation>フレーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Region Feature Extraction</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>領域特徴抽出</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionFeatureExtraction</translation>
    </message>
    <message>
        <source>These settings cannot be modified while the graph is running.</source>
        <comment>this is the tooltip used while the checkboxes are disabled</comment>
        <translation>レシピの実行中はこれらの設定を変更できません。</translation>
    </message>
    <message>
        <source>Region Features</source>
        <translation>領域の特徴</translation>
    </message>
    <message>
        <source>Select the features that you want to extract from the current region.</source>
        <translation>現在の領域から抽出する特徴を選択してください。</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>The size of the region in pixels.</source>
        <translation>領域のサイズ（ピクセル単位）。</translation>
    </message>
    <message>
        <source>Center of Gravity</source>
        <translation>重心</translation>
    </message>
    <message>
        <source>The pixel at the center of gravity of the region.</source>
        <translation>領域の重心にあるピクセル。</translation>
    </message>
    <message>
        <source>Axis-aligned bounding box</source>
        <translation>軸平行外接矩形</translation>
    </message>
    <message>
        <source>The smallest possible axis-aligned box around the region.</source>
        <translation>領域を囲む最小の軸平行な矩形。</translation>
    </message>
    <message>
        <source>Oriented bounding box</source>
        <translation>回転外接矩形</translation>
    </message>
    <message>
        <source>The smallest possible non-axis-aligned box around the region.</source>
        <translation>領域を囲む最小の回転した矩形。</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>真円度</translation>
    </message>
    <message>
        <source>The roundness of the region as value between 0.0 and 1.0.</source>
        <translation>領域の真円度（0.0～1.0 の値）。</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>矩形度</translation>
    </message>
    <message>
        <source>The rectangularity of the region as value between 0.0 and 1.0.</source>
        <translation>領域の矩形度（0.0～1.0 の値）。</translation>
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
        <translation>フレーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Region Morphology</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>領域モルフォロジー</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>オープニング</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>クロージング</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>収縮</translation>
    </message>
    <message>
        <source>Dilation</source>
        <translation>膨張</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>穴埋め</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionMorphology</translation>
    </message>
    <message>
        <source>Specify the radius of the circular region in pixels.</source>
        <translation>円形領域の半径をピクセル単位で指定してください。</translation>
    </message>
    <message>
        <source>Specify the width of the rectangular region in pixels.</source>
        <translation>矩形領域の幅をピクセル単位で指定してください。</translation>
    </message>
    <message>
        <source>Specify the height of the rectangular region in pixels. </source>
        <translation>矩形領域の高さをピクセル単位で指定してください。</translation>
    </message>
    <message>
        <source>Morphology Operations</source>
        <translation>モルフォロジー演算</translation>
    </message>
    <message>
        <source>Using the morphology operations, you can adjust the size and shape of a region.</source>
        <translation>モルフォロジー演算を使って領域のサイズと形状を変更します。</translation>
    </message>
    <message>
        <source>Mask Shape</source>
        <translation>マスク形状</translation>
    </message>
    <message>
        <source>You can specify the shape of the mask used for morphology operations.</source>
        <translation>モルフォロジー演算に使うマスクの形状を指定してください。</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>円形</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Region Splitting</source>
        <translation>領域の分割</translation>
    </message>
    <message>
        <source>Specify whether you want to turn connected components of a region into separate regions.</source>
        <translation>領域の連結成分を個別の領域に分割するかどうかを指定してください。</translation>
    </message>
    <message>
        <source>Split regions</source>
        <translation>領域を分割</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::RegionSelectionEditor</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Region Selection</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>領域選択</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Square Millimeters</source>
        <translation>平方ミリメートル</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionSelection</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum area of the regions you want to select.</source>
        <translation>選択する領域の最小面積と最大面積を指定してください。</translation>
    </message>
    <message>
        <source>Enable filtering by area size.</source>
        <translation>面積による選別を有効にします。</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Select the unit for the area size.</source>
        <translation>面積の単位を選択してください。</translation>
    </message>
    <message>
        <source>Minimum size of the region in pixels or meters.</source>
        <translation>領域の最小サイズ（ピクセルまたは平方メートル）。</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Maximum size of the region in pixels or meters.</source>
        <translation>領域の最大サイズ（ピクセルまたは平方メートル）。</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>The area has no upper limit.</source>
        <translation>面積に上限はありません。</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>真円度</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum roundness of the regions you want to select.</source>
        <translation>選択する領域の最小真円度と最大真円度を指定してください。</translation>
    </message>
    <message>
        <source>Enable filtering by roundness.</source>
        <translation>真円度による選別を有効にします。</translation>
    </message>
    <message>
        <source>Minimum roundness of the region.</source>
        <translation>領域の最小真円度。</translation>
    </message>
    <message>
        <source>Maximum roundness of the region.</source>
        <translation>領域の最大真円度。</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>矩形度</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum rectangularity of the regions you want to select.</source>
        <translation>選択する領域の最小矩形度と最大矩形度を指定してください。</translation>
    </message>
    <message>
        <source>Enable filtering by rectangularity.</source>
        <translation>矩形度による選別を有効にします。</translation>
    </message>
    <message>
        <source>Minimum rectangularity of the region.</source>
        <translation>領域の最小矩形度。</translation>
    </message>
    <message>
        <source>Maximum rectangularity of the region.</source>
        <translation>領域の最大矩形度。</translation>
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
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Absolute Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>絶対しきい値処理 Basic</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAbsoluteThresholding</translation>
    </message>
    <message>
        <source>Absolute Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Pixels within a gray value range will be selected for the output region.</source>
        <translation>画像を領域に分割するためのグレー値の範囲を指定してください。</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>下限しきい値</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>出力領域には、グレー値がこの値以上のすべてのピクセルが含まれます。</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>上限しきい値</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>出力領域には、グレー値がこの値以下のすべてのピクセルが含まれます。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAutoEditor</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Auto Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>自動しきい値処理 Basic</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>明</translation>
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
        <translation>極性</translation>
    </message>
    <message>
        <source>Specify whether to output the dark or the light part of the image.</source>
        <translation>画像の暗い部分と明るい部分のどちらを出力するかを指定してください。</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>極性</translation>
    </message>
    <message>
        <source>The polarity indicates whether dark or light pixels are included in the resulting region.</source>
        <translation>極性は、出力領域に暗いピクセルと明るいピクセルのどちらが含まれるかを示します。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdRelativeEditor</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Relative Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>相対しきい値処理 Basic</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>より明るい</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>より暗い</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>類似</translation>
    </message>
    <message>
        <source>Darker or lighter</source>
        <translation>より暗いまたはより明るい</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRelativeThresholding</translation>
    </message>
    <message>
        <source>Relative Threshold</source>
        <translation>相対しきい値処理 Basic Lumet の使い方</translation>
    </message>
    <message>
        <source>1. Specify a Filter size for generating a low-pass filtered image as the reference image.&lt;br&gt;
2. Specify the Relative threshold to segment the input image relative to the reference image.&lt;br&gt;
3. Specify the Polarity to define which pixels to include in the resulting region.</source>
        <translation>1. 参照画像として使うローパスフィルター画像を生成するためのフィルターサイズを指定します。&lt;br&gt;
2. 出力領域に含めるピクセルを決める、参照画像に対するしきい値を指定します。&lt;br&gt;
3. 出力領域に含めるピクセルを定める極性を指定します。</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>フィルターサイズ</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>入力画像は、ここで指定したサイズの正方形の平均値フィルターで処理されます。</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>相対しきい値</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>出力領域に含めるピクセルを決める、参照画像に対するしきい値を指定してください。</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>極性</translation>
    </message>
    <message>
        <source>Dark: Pixels with gray values below or equal the threshold (relative image  – threshold) are included. 

Light: Pixels with gray values above or equal (relative image  – threshold) are segmented. 

Similar: Pixels with gray values in the range of (relative image  – threshold) to (relative image  + threshold) are included. 

Different: Pixels with gray values below or equal (relative image  – threshold) or above or equal (relative image  + threshold) are included. </source>
        <translation>極性は、参照画像に対してどのピクセルが出力領域に含まれるかを示します。</translation>
    </message>
</context>
<context>
    <name>Vantix::DataProcessingGui::Core::HelpLink</name>
    <message>
        <source>Copy Link Location</source>
        <translation>リンクの場所をコピー</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ToolCall</name>
    <message>
        <source>The tool reported an error:
%1</source>
        <translation>ツールがエラーを報告しました:
%1</translation>
    </message>
    <message>
        <source>The tool reported an unknown error.</source>
        <translation>ツールが不明なエラーを報告しました。</translation>
    </message>
</context>
</TS>
