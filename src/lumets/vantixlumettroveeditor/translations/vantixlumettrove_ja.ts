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
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetColorClassifier</translation>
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
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>How to Use the Measurements Basic Lumet</source>
        <translation>Measurements Basic Lumet の使い方</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or click the &lt;b&gt;Open File&lt;/b&gt; button to load an existing image.&lt;br&gt;
2. ...&lt;br&gt;</source>
        <translation>1. &lt;b&gt;シングルショット&lt;/b&gt;ボタンをクリックして画像を取得する（レシピの実行中に限る）か、&lt;b&gt;画像を開く&lt;/b&gt;ボタンをクリックして既存の画像を開きます。&lt;br&gt;
2. 測定するエッジの上に矩形を配置します。&lt;br&gt;
3. 必要に応じて検出設定を調整します。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Rectangle Settings</source>
        <translation>矩形の設定</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following settings allow the user to change the rectangle found in the model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;矩形の位置、向き、サイズを調整します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Defines the row coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>矩形の中心の行座標。値の範囲（ピクセル単位）は画像のサイズによって異なります。</translation>
    </message>
    <message>
        <source>Defines the column coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image. </source>
        <translation>矩形の中心の列座標。値の範囲（ピクセル単位）は画像のサイズによって異なります。 </translation>
    </message>
    <message>
        <source>Angle between the horizontal axis (pointing to the right) and the major axis of the rectangle.</source>
        <translation>水平軸（右向き）と矩形の長軸との間の角度。</translation>
    </message>
    <message>
        <source>Defines the length of the major axis of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>矩形の長軸の長さ。値の範囲（ピクセル単位）は画像のサイズによって異なります。</translation>
    </message>
    <message>
        <source>Defines the length of the minor axis of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>矩形の幅（短軸）。値の範囲（ピクセル単位）は画像のサイズによって異なります。</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>検出設定</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following settings allow the user to change the detection settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;必要に応じてエッジ検出を設定します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑化</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>エッジの遷移</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Apply Gaussian filtering to smooth the profile values.</source>
        <translation>ガウシアンフィルターを適用して濃淡値プロファイルを平滑化します。</translation>
    </message>
    <message>
        <source>Define a threshold to detect only the desired edges.</source>
        <translation>一定の強さのエッジだけを検出するしきい値を定義します。</translation>
    </message>
    <message>
        <source>Specify which edge transitions to detect.</source>
        <translation>検出するエッジの遷移を指定します。</translation>
    </message>
    <message>
        <source>Specify the edges that you want to select.</source>
        <translation>選択するエッジを指定します。</translation>
    </message>
    <message>
        <source>GET_HELP</source>
        <translation>GET_HELP</translation>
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
        <source>Measurements Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>測定 Basic</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Dark to light</source>
        <translation>暗から明</translation>
    </message>
    <message>
        <source>Light to dark</source>
        <translation>明から暗</translation>
    </message>
    <message>
        <source>First</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>最も強い</translation>
    </message>
    <message numerus="yes">
        <source>Detected %n edges.</source>
        <translation>
            <numerusform>%n 個の遷移を検出しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>測定に失敗しました。</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>The length of the measurement rectangle is too small regarding the current smoothing.</source>
        <translation>測定矩形の長さが現在の平滑化の値に対して短すぎます。</translation>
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
        <source>The settings could not be applied.</source>
        <translation>設定を適用できませんでした。</translation>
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
