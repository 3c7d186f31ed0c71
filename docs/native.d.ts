declare var console: {
    log(...values: any[]): void;
    info(...values: any[]): void;
    debug(...values: any[]): void;
    warn(...values: any[]): void;
    error(...values: any[]): void;
};
declare module 'native' {
    type NativeClass = Function | string;
    interface Out<T> {
        value?: T;
    }
    interface NativeList<T> extends Iterable<T> {
        readonly Count: number;
        get(index: number): T;
        set(index: number, item: T): void;
        Add(item: T): void;
        Insert(index: number, item: T): void;
        RemoveAt(index: number): void;
        Clear(): void;
        IndexOf(item: T): number;
        Contains(item: T): boolean;
        Remove(item: T): boolean;
    }
    type Constructor<T> = abstract new (...args: any[]) => T;
    interface NativeMap<K, V> extends Iterable<[K, V]> {
        readonly Count: number;
        readonly Keys: Array<K>;
        readonly Values: Array<V>;
        get(key: K): V;
        set(key: K, value: V): void;
        Add(key: K, value: V): void;
        ContainsKey(key: K): boolean;
        Remove(key: K): boolean;
        Clear(): void;
    }
    interface ClassesByName {
        Object: Object;
        Bounds: Bounds;
        DateTime: DateTime;
        Application: Application;
        Screen: Screen;
        Time: Time;
        Prefs: Prefs;
        EngineObject: EngineObject;
        Component: Component;
        Behaviour: Behaviour;
        Transform: Transform;
        RectTransform: RectTransform;
        SceneObject: SceneObject;
        Scene: Scene;
        Asset: Asset;
        TextAsset: TextAsset;
        Texture: Texture;
        Sprite: Sprite;
        Shader: Shader;
        Material: Material;
        Shadow: Shadow;
        Outline: Outline;
        Renderer: Renderer;
        SortingGroup: SortingGroup;
        SpriteRenderer: SpriteRenderer;
        SpriteMask: SpriteMask;
        MeshRenderer: MeshRenderer;
        SkinnedMeshRenderer: SkinnedMeshRenderer;
        Camera: Camera;
        Collider: Collider;
        BoxCollider: BoxCollider;
        SphereCollider: SphereCollider;
        MeshCollider: MeshCollider;
        Collider2D: Collider2D;
        BoxCollider2D: BoxCollider2D;
        CircleCollider2D: CircleCollider2D;
        Canvas: Canvas;
        CanvasScaler: CanvasScaler;
        CanvasGroup: CanvasGroup;
        Graphic: Graphic;
        RectMask2D: RectMask2D;
        Mask: Mask;
        GraphicRaycaster: GraphicRaycaster;
        LayoutElement: LayoutElement;
        ContentSizeFitter: ContentSizeFitter;
        LayoutGroup: LayoutGroup;
        HorizontalOrVerticalLayoutGroup: HorizontalOrVerticalLayoutGroup;
        HorizontalLayoutGroup: HorizontalLayoutGroup;
        VerticalLayoutGroup: VerticalLayoutGroup;
        GridLayoutGroup: GridLayoutGroup;
        Image: Image;
        RawImage: RawImage;
        TextGraphic: TextGraphic;
        Text: Text;
        MeshText: MeshText;
        WorldText: WorldText;
        Input: Input;
        PointerEvent: PointerEvent;
        EventTrigger: EventTrigger;
        EventSystem: EventSystem;
        Gesture: Gesture;
        TouchGestures: TouchGestures;
        Selectable: Selectable;
        Button: Button;
        ToggleGroup: ToggleGroup;
        Toggle: Toggle;
        Slider: Slider;
        InputField: InputField;
        ScrollRect: ScrollRect;
        AnimationCurve: AnimationCurve;
        AnimationEvent: AnimationEvent;
        AnimationClip: AnimationClip;
        Animation: Animation;
        PlayableDirector: PlayableDirector;
        Animator: Animator;
        SkeletonData: SkeletonData;
        TrackEntry: TrackEntry;
        SkeletonGraphic: SkeletonGraphic;
        SkeletonAnimation: SkeletonAnimation;
        ParticleSystem: ParticleSystem;
        ParticleSystemRenderer: ParticleSystemRenderer;
        TrailRenderer: TrailRenderer;
        AudioClip: AudioClip;
        AudioSource: AudioSource;
        FrameworkComponent: FrameworkComponent;
        BaseComponent: BaseComponent;
        GameEventArgs: GameEventArgs;
        EventComponent: EventComponent;
        LocalizationComponent: LocalizationComponent;
        ProcedureComponent: ProcedureComponent;
        LoadAssetCallbacks: LoadAssetCallbacks;
        ResourceComponent: ResourceComponent;
        SceneComponent: SceneComponent;
        PlaySoundParams: PlaySoundParams;
        SoundGroup: SoundGroup;
        SoundComponent: SoundComponent;
        EntityLogic: EntityLogic;
        EntityComponent: EntityComponent;
        BrannockGameClient: BrannockGameClient;
        TSGameConfigExtension: TSGameConfigExtension;
        MonoConst: MonoConst;
        DebugUtil: DebugUtil;
        DatetimeHelper: DatetimeHelper;
        C_LanguageTool: C_LanguageTool;
        Int2: Int2;
        RandomGenerator: RandomGenerator;
        Utils: Utils;
        TSEventArgs: TSEventArgs;
        HotFixBridgeEvents: HotFixBridgeEvents;
        LoadResouceSuccessedEventArgs: LoadResouceSuccessedEventArgs;
        LoadResouceFailureEventArgs: LoadResouceFailureEventArgs;
        HotFixResourceHelper: HotFixResourceHelper;
        HotFixComponent: HotFixComponent;
        EngineObjectIdData: EngineObjectIdData;
        TSEngineBridge: TSEngineBridge;
        ResourceExtensions: ResourceExtensions;
        TSResourceExtension: TSResourceExtension;
        Item: Item;
        CSWsChangeItem: CSWsChangeItem;
        SCWsItemChanged: SCWsItemChanged;
        PublicTools: PublicTools;
        ConfirmationData: ConfirmationData;
        LoadingStepParam: LoadingStepParam;
        UILoadingLogic: UILoadingLogic;
        TSUtilityExtensions: TSUtilityExtensions;
        InputComponent: InputComponent;
        RaycastChecker: RaycastChecker;
        ReSceneManager: ReSceneManager;
        TSSceneExtension: TSSceneExtension;
        MessageBase: MessageBase;
        C2SWSMessagebase: C2SWSMessagebase;
        CSWsUniversalMessage: CSWsUniversalMessage;
        CSLogin: CSLogin;
        S2CMessageBase: S2CMessageBase;
        SCUniversal: SCUniversal;
        OnNetworkStatusChangedEventArgs: OnNetworkStatusChangedEventArgs;
        ClansServerConnectEventArgs: ClansServerConnectEventArgs;
        ClansServerDisconnectEventArgs: ClansServerDisconnectEventArgs;
        TSNetworkExtension: TSNetworkExtension;
        SystemClock: SystemClock;
        ConstData: ConstData;
        TSServerConstExtension: TSServerConstExtension;
        UserComponent: UserComponent;
        UserSession: UserSession;
        ChannelFlag: ChannelFlag;
        LoginCheckATTEventArgs: LoginCheckATTEventArgs;
        MessageTools: MessageTools;
        Product: Product;
        SubsOrder: SubsOrder;
        PaymentResult: PaymentResult;
        VekPComponent: VekPComponent;
        BIComponent: BIComponent;
        QuaError: QuaError;
        QuaRewardItem: QuaRewardItem;
        QuaAd: QuaAd;
        QuaButtonAd: QuaButtonAd;
        QuaNativeAd: QuaNativeAd;
        QuorraEventArgs: QuorraEventArgs;
        QuorraRewardEventArgs: QuorraRewardEventArgs;
        QuorraComponent: QuorraComponent;
        AdsComponent: AdsComponent;
        FacebookLoginResult: FacebookLoginResult;
        FaceBookSdkTools: FaceBookSdkTools;
        GoogleSDKTools: GoogleSDKTools;
        TSLocalNotificationExtension: TSLocalNotificationExtension;
        TSHapticsExtension: TSHapticsExtension;
        ZendeskComponent: ZendeskComponent;
        TSDataRowAdapter: TSDataRowAdapter;
        TSConfigExtension: TSConfigExtension;
        StorageBase: StorageBase;
        StorageVersionData: StorageVersionData;
        StorageAccountInfo: StorageAccountInfo;
        StorageActivityInfo: StorageActivityInfo;
        StorageChatInfo: StorageChatInfo;
        StorageMapInfo: StorageMapInfo;
        StorageTaskInfo: StorageTaskInfo;
        StorageUserInfo: StorageUserInfo;
        StorageVisitInfo: StorageVisitInfo;
        StorageComponent: StorageComponent;
        DataManager: DataManager;
        TSDataExtensions: TSDataExtensions;
        PlayerPrefsComponent: PlayerPrefsComponent;
        AnimationCurveManager: AnimationCurveManager;
        TweenExtensions: TweenExtensions;
        PathTweenExtensions: PathTweenExtensions;
        BrannockTween: BrannockTween;
        GameUIComponent: GameUIComponent;
        TSUIComponentExtension: TSUIComponentExtension;
        GameBehaviour: GameBehaviour;
        GameSelectable: GameSelectable;
        GameUIRoot: GameUIRoot;
        GameText: GameText;
        GameButton: GameButton;
        GameImage: GameImage;
        GameTexture: GameTexture;
        GameInput: GameInput;
        GameToggle: GameToggle;
        GameSlider: GameSlider;
        GameMeshText: GameMeshText;
        GameScrollRect: GameScrollRect;
        GameSpineAnimation: GameSpineAnimation;
        GameRectMask2D: GameRectMask2D;
        GameAnimator: GameAnimator;
        GameTimeLine: GameTimeLine;
        GameOutline: GameOutline;
        GameShadow: GameShadow;
        GameUIParticle: GameUIParticle;
        GameCanvasGroup: GameCanvasGroup;
        GameAnimation: GameAnimation;
        GameUICollection: GameUICollection;
        GameParticleSystem: GameParticleSystem;
        GameSpriteRenderer: GameSpriteRenderer;
        GameLayoutGroup: GameLayoutGroup;
        GameVHLayoutGroup: GameVHLayoutGroup;
        GameGridLayoutGroup: GameGridLayoutGroup;
        GameContentSizeFitter: GameContentSizeFitter;
        Int4: Int4;
        Int5: Int5;
        Int6: Int6;
        Int7: Int7;
        Float2: Float2;
        Float3: Float3;
        Float4: Float4;
        Float5: Float5;
        Float6: Float6;
        Float7: Float7;
        TSUIExtensions: TSUIExtensions;
        Tween: Tween;
        OnAnimationClipOverCallBack: OnAnimationClipOverCallBack;
        BrannockRenderLayerComponent: BrannockRenderLayerComponent;
        ClickPassEvent: ClickPassEvent;
        EnhanceCircleItem: EnhanceCircleItem;
        EnhanceCircleScrollView: EnhanceCircleScrollView;
        EmojiText: EmojiText;
        RectMask: RectMask;
        PathMapper: PathMapper;
        UIModuleEnum: UIModuleEnum;
        BigChangeColorComponent: BigChangeColorComponent;
        BubbleTool: BubbleTool;
        BubbleItem: BubbleItem;
        BubbleItemCtrl: BubbleItemCtrl;
        BezierTools: BezierTools;
        FlyItem: FlyItem;
        Cutscene: Cutscene;
        SoundParameter: SoundParameter;
        TSSoundExtensions: TSSoundExtensions;
        AvatarData: AvatarData;
        AvatarSystem: AvatarSystem;
        Actor: Actor;
        SceneActor: SceneActor;
        RoleController: RoleController;
        ConfMapObj: ConfMapObj;
        MapConfig: MapConfig;
        MapConst: MapConst;
        MapManager: MapManager;
        AreaManager: AreaManager;
        MapViewConfig: MapViewConfig;
        MapCamera: MapCamera;
        MapView: MapView;
        MapViewObject: MapViewObject;
        MapViewRoom: MapViewRoom;
        TSMapExtensions: TSMapExtensions;
        DynamicMapManager: DynamicMapManager;
        TestBigMapRoot: TestBigMapRoot;
        MapHouse: MapHouse;
        MapHouseManager: MapHouseManager;
        AreaBlockClickEvent: AreaBlockClickEvent;
        AreaBlock: AreaBlock;
        CameraSceneMapManager: CameraSceneMapManager;
        OpenSetSkinUIEventArgs: OpenSetSkinUIEventArgs;
        LongPressProBar: LongPressProBar;
        MapViewRoot: MapViewRoot;
        MapViewActor: MapViewActor;
        CutsceneManager: CutsceneManager;
        RandomCutSceneManager: RandomCutSceneManager;
        TriggerSpecialVisitEvent: TriggerSpecialVisitEvent;
        TSCutsceneeExtensions: TSCutsceneeExtensions;
        CounterManager: CounterManager;
        DataConst: DataConst;
        Triangle: Triangle;
        GoodsCountEventArgs: GoodsCountEventArgs;
        C_UserInfo: C_UserInfo;
        UserInfo: UserInfo;
        RoomAwardInfo: RoomAwardInfo;
        ChapterAwardInfo: ChapterAwardInfo;
        GameConst: GameConst;
        LevelChessboardHelper: LevelChessboardHelper;
        EntityData: EntityData;
        EffectEntityData: EffectEntityData;
        FlyEntityData: FlyEntityData;
        EntityBase: EntityBase;
        EffectEntity: EffectEntity;
        FlyEntity: FlyEntity;
        MissileComponent: MissileComponent;
        PlaneComponent: PlaneComponent;
        EntityExtension: EntityExtension;
        DialogData: DialogData;
        IGameTask: IGameTask;
        GameTaskManager: GameTaskManager;
        ChapterManager: ChapterManager;
        ChooseDataGroupManager: ChooseDataGroupManager;
        DebugOptions: DebugOptions;
        AutoPlotTools: AutoPlotTools;
        CutsceneAutoRun: CutsceneAutoRun;
    }
    interface ClassesById {
        [-311142200]: LoginCheckATTEventArgs;
        [-545528551]: QuorraRewardEventArgs;
        [-1756481200]: OpenSetSkinUIEventArgs;
        [-584398289]: GoodsCountEventArgs;
    }
    class Vector2 {
        constructor(x?: number, y?: number);
        x: number;
        y: number;
    }
    class Vector3 {
        constructor(x?: number, y?: number, z?: number);
        x: number;
        y: number;
        z: number;
    }
    class Vector4 {
        constructor(x?: number, y?: number, z?: number, w?: number);
        x: number;
        y: number;
        z: number;
        w: number;
    }
    class Quaternion {
        constructor(x?: number, y?: number, z?: number, w?: number);
        x: number;
        y: number;
        z: number;
        w: number;
    }
    class Color {
        constructor(r?: number, g?: number, b?: number, a?: number);
        r: number;
        g: number;
        b: number;
        a: number;
    }
    class Rect {
        constructor(x?: number, y?: number, width?: number, height?: number);
        x: number;
        y: number;
        width: number;
        height: number;
    }
    class Object {
    }
    class Bounds extends Object {
        center: Vector3;
        size: Vector3;
    }
    class DateTime extends Object {
        readonly Year: number;
        readonly Month: number;
        readonly Day: number;
        readonly Hour: number;
        readonly Minute: number;
        readonly Second: number;
        readonly Millisecond: number;
        readonly DayOfWeek: number;
        AddSeconds(arg0: number): DateTime;
        ToString(arg0?: string): string;
    }
    enum LogType {
        Error = 0,
        Assert = 1,
        Warning = 2,
        Log = 3,
        Exception = 4,
    }
    enum NetworkReachability {
        NotReachable = 0,
        ViaCarrier = 1,
        ViaLocalNetwork = 2,
    }
    class Application {
        static readonly Version: string;
        static readonly Reachability: NetworkReachability;
        static Quit(arg0?: number): void;
    }
    class Screen {
        static readonly Width: number;
        static readonly Height: number;
    }
    class Time {
        static readonly Now: number;
        static readonly Delta: number;
        static readonly Realtime: number;
        static readonly FrameCount: number;
        static Scale: number;
    }
    class Prefs {
        static GetInt(arg0: string, arg1?: number): number;
        static GetFloat(arg0: string, arg1?: number): number;
        static GetString(arg0: string, arg1?: string): string;
        static HasKey(arg0: string): boolean;
        static SetInt(arg0: string, arg1: number): void;
        static SetFloat(arg0: string, arg1: number): void;
        static SetString(arg0: string, arg1: string): void;
        static DeleteKey(arg0: string): void;
        static Save(): boolean;
    }
    class EngineObject extends Object {
        Name: string;
        static Destroy(arg0: EngineObject, arg1?: number): void;
    }
    class Component extends EngineObject {
        readonly SceneObject: SceneObject;
        readonly Transform: Transform;
        GetComponent<K extends keyof ClassesByName>(type: K): ClassesByName[K] & Component;
        GetComponent<T extends Component>(type: Constructor<T>): T;
        GetComponent(arg0: NativeClass): Component;
    }
    class Behaviour extends Component {
        Enabled: boolean;
        readonly IsActiveAndEnabled: boolean;
    }
    class Transform extends Component {
        Position: Vector3;
        Rotation: Quaternion;
        EulerAngles: Vector3;
        LocalPosition: Vector3;
        LocalRotation: Quaternion;
        LocalEulerAngles: Vector3;
        LocalScale: Vector3;
        readonly Parent: Transform;
        readonly ChildCount: number;
        SetParent(arg0: Transform, arg1?: boolean): void;
        GetChild(arg0: number): Transform;
        Find(arg0: string): Transform;
    }
    class RectTransform extends Transform {
        AnchoredPosition: Vector2;
        SizeDelta: Vector2;
        readonly Rect: Rect;
    }
    class SceneObject extends EngineObject {
        static Create(arg0: string, arg1?: Transform): SceneObject;
        static Find(arg0: string): SceneObject;
        static Instantiate(arg0: SceneObject, arg1?: Transform): SceneObject;
        readonly Transform: Transform;
        readonly ActiveSelf: boolean;
        readonly ActiveInHierarchy: boolean;
        Layer: number;
        Tag: string;
        SetActive(arg0: boolean): void;
        AddComponent<K extends keyof ClassesByName>(type: K): ClassesByName[K] & Component;
        AddComponent<T extends Component>(type: Constructor<T>): T;
        AddComponent(arg0: NativeClass): Component;
        GetComponent<K extends keyof ClassesByName>(type: K): ClassesByName[K] & Component;
        GetComponent<T extends Component>(type: Constructor<T>): T;
        GetComponent(arg0: NativeClass): Component;
    }
    class Scene extends Object {
        readonly Name: string;
        readonly Handle: number;
        readonly Roots: Array<SceneObject>;
    }
    class Asset extends EngineObject {
    }
    class TextAsset extends Asset {
        readonly Text: string;
        readonly Bytes: ArrayBuffer;
    }
    enum Ease {
        Unset = 0,
        Linear = 1,
        InSine = 2,
        OutSine = 3,
        InOutSine = 4,
        InQuad = 5,
        OutQuad = 6,
        InOutQuad = 7,
        InCubic = 8,
        OutCubic = 9,
        InOutCubic = 10,
        InQuart = 11,
        OutQuart = 12,
        InOutQuart = 13,
        InQuint = 14,
        OutQuint = 15,
        InOutQuint = 16,
        InExpo = 17,
        OutExpo = 18,
        InOutExpo = 19,
        InCirc = 20,
        OutCirc = 21,
        InOutCirc = 22,
        InElastic = 23,
        OutElastic = 24,
        InOutElastic = 25,
        InBack = 26,
        OutBack = 27,
        InOutBack = 28,
        InBounce = 29,
        OutBounce = 30,
        InOutBounce = 31,
        Flash = 32,
        InFlash = 33,
        OutFlash = 34,
        InOutFlash = 35,
    }
    class Texture extends Asset {
        readonly Width: number;
        readonly Height: number;
    }
    class Sprite extends Asset {
        readonly Texture: Texture;
        readonly Rect: Rect;
    }
    class Shader extends Asset {
        static Find(arg0: string): Shader;
        static IsGlobalKeywordEnabled(arg0: string): boolean;
    }
    class Material extends Asset {
        constructor(arg0: Shader);
        Shader: Shader;
        GetFloat(arg0: string): number;
        SetFloat(arg0: string, arg1: number): void;
        GetColor(arg0: string): Color;
        SetColor(arg0: string, arg1: Color): void;
    }
    class Shadow extends Behaviour {
        EffectColor: Color;
    }
    class Outline extends Shadow {
    }
    class Renderer extends Behaviour {
        SortingLayerName: string;
        SortingOrder: number;
        SharedMaterial: Material;
        Material: Material;
        readonly IsVisible: boolean;
    }
    class SortingGroup extends Behaviour {
        SortingLayerName: string;
        SortingOrder: number;
    }
    class SpriteRenderer extends Renderer {
        Sprite: Sprite;
        Color: Color;
        Size: Vector2;
    }
    class SpriteMask extends Renderer {
        FrontSortingOrder: number;
    }
    class MeshRenderer extends Renderer {
    }
    class SkinnedMeshRenderer extends Renderer {
    }
    class Camera extends Behaviour {
        static readonly Main: Camera;
        Orthographic: boolean;
        OrthographicSize: number;
        FieldOfView: number;
        Depth: number;
        CullingMask: number;
        WorldToScreenPoint(arg0: Vector3): Vector3;
        ScreenToWorldPoint(arg0: Vector3): Vector3;
        WorldToViewportPoint(arg0: Vector3): Vector3;
        ViewportToWorldPoint(arg0: Vector3): Vector3;
    }
    class Collider extends Behaviour {
    }
    class BoxCollider extends Collider {
    }
    class SphereCollider extends Collider {
    }
    class MeshCollider extends Collider {
    }
    class Collider2D extends Behaviour {
    }
    class BoxCollider2D extends Collider2D {
    }
    class CircleCollider2D extends Collider2D {
    }
    class Canvas extends Behaviour {
        SortingLayerName: string;
        SortingOrder: number;
        OverrideSorting: boolean;
        WorldCamera: Camera;
        readonly ScaleFactor: number;
    }
    class CanvasScaler extends Behaviour {
        ReferenceResolution: Vector2;
        MatchWidthOrHeight: number;
    }
    class CanvasGroup extends Behaviour {
        Alpha: number;
        Interactable: boolean;
        BlocksRaycasts: boolean;
    }
    class Graphic extends Behaviour {
        Color: Color;
        Material: Material;
        RaycastTarget: boolean;
    }
    class RectMask2D extends Behaviour {
        Padding: Vector4;
    }
    class Mask extends Behaviour {
    }
    class GraphicRaycaster extends Behaviour {
    }
    enum TextAnchor {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8,
    }
    class LayoutElement extends Behaviour {
    }
    class ContentSizeFitter extends Behaviour {
    }
    class LayoutGroup extends Behaviour {
    }
    class HorizontalOrVerticalLayoutGroup extends LayoutGroup {
    }
    class HorizontalLayoutGroup extends HorizontalOrVerticalLayoutGroup {
    }
    class VerticalLayoutGroup extends HorizontalOrVerticalLayoutGroup {
    }
    class GridLayoutGroup extends LayoutGroup {
    }
    class Image extends Graphic {
        Sprite: Sprite;
        FillAmount: number;
        SetNativeSize(): void;
    }
    class RawImage extends Graphic {
        Texture: Texture;
        SetNativeSize(): void;
    }
    class TextGraphic extends Graphic {
        Text: string;
        FontSize: number;
        readonly PreferredWidth: number;
        readonly PreferredHeight: number;
    }
    class Text extends TextGraphic {
    }
    class MeshText extends TextGraphic {
    }
    class WorldText extends Renderer {
        Text: string;
        Color: Color;
    }
    class Input {
        static PressPointer(arg0: Vector2, arg1?: number): void;
        static MovePointer(arg0: Vector2, arg1?: number): void;
        static ReleasePointer(arg0: Vector2, arg1?: number): void;
        static PressKey(arg0: string): void;
        static ReleaseKey(arg0: string): void;
        static TypeText(arg0: string): void;
        static IsKeyHeld(arg0: string): boolean;
        static KeyWentDown(arg0: string): boolean;
        static readonly PointerPosition: Vector2;
        static readonly TouchCount: number;
    }
    class PointerEvent extends Object {
        PointerId: number;
        Position: Vector2;
        Delta: Vector2;
        PressPosition: Vector2;
        Target: SceneObject;
        IsDragging: boolean;
    }
    enum EventTriggerNotice {
        PointerEnter = 0,
        PointerExit = 1,
        PointerDown = 2,
        PointerUp = 3,
        PointerClick = 4,
        BeginDrag = 5,
        Drag = 6,
        EndDrag = 7,
    }
    class EventTrigger extends Behaviour {
        AddListener(arg0: EventTriggerNotice, arg1: ((arg0: PointerEvent) => void) | null): void;
    }
    class EventSystem {
        static Selected: SceneObject;
        static RaycastAll(arg0: Vector2): Array<SceneObject>;
    }
    class Gesture extends Object {
        constructor();
        TouchCount: number;
        Position: Vector2;
        StartPosition: Vector2;
        DeltaPosition: Vector2;
        DeltaPinch: number;
        ActionTime: number;
        PickedObject: SceneObject;
        PickedUIElement: SceneObject;
    }
    class TouchGestures extends Behaviour {
        Camera: Camera;
    }
    class Selectable extends Behaviour {
        Interactable: boolean;
    }
    class Button extends Selectable {
    }
    class ToggleGroup extends Behaviour {
    }
    class Toggle extends Selectable {
        IsOn: boolean;
    }
    class Slider extends Selectable {
        Value: number;
    }
    class InputField extends Selectable {
        Text: string;
        readonly TextComponent: Text;
    }
    class ScrollRect extends Behaviour {
        Content: RectTransform;
        Velocity: Vector2;
        readonly NormalizedPosition: Vector2;
        StopMovement(): void;
    }
    class AnimationCurve extends Object {
        Evaluate(arg0: number): number;
    }
    class AnimationEvent extends Object {
        intParameter: number;
        floatParameter: number;
        stringParameter: string;
    }
    class AnimationClip extends Asset {
        readonly Length: number;
    }
    class Animation extends Behaviour {
        readonly IsPlaying: boolean;
        Play(arg0?: string): boolean;
        Stop(): void;
    }
    class PlayableDirector extends Behaviour {
        Play(): void;
        Stop(): void;
    }
    class Animator extends Behaviour {
        speed: number;
        Play(arg0: string, arg1?: number, arg2?: number): void;
        SetTrigger(arg0: string): void;
        SetBool(arg0: string, arg1: boolean): void;
        SetInteger(arg0: string, arg1: number): void;
    }
    class SkeletonData extends Asset {
    }
    class TrackEntry extends Object {
        readonly AnimationName: string;
    }
    class SkeletonGraphic extends Graphic {
        Data: SkeletonData;
        TimeScale: number;
        Initialize(arg0: boolean): void;
        SetSkin(arg0: string): void;
        SetAnimation(arg0: number, arg1: string, arg2: boolean): TrackEntry;
    }
    class SkeletonAnimation extends Renderer {
        Color: Color;
        Data: SkeletonData;
        TimeScale: number;
        Initialize(arg0: boolean): void;
        SetSkin(arg0: string): void;
        SetAnimation(arg0: number, arg1: string, arg2: boolean): TrackEntry;
    }
    class ParticleSystem extends Behaviour {
        readonly IsPlaying: boolean;
        Play(): void;
        Stop(): void;
        Clear(): void;
    }
    class ParticleSystemRenderer extends Renderer {
    }
    class TrailRenderer extends Renderer {
        Clear(): void;
    }
    class AudioClip extends Asset {
        length: number;
    }
    class AudioSource extends Behaviour {
        readonly IsPlaying: boolean;
        Play(arg0?: number): void;
        Stop(): void;
    }
    class FrameworkComponent extends Behaviour {
        readonly IsReady: boolean;
    }
    class BaseComponent extends FrameworkComponent {
        readonly EditorResourceMode: boolean;
        FrameRate: number;
        GameSpeed: number;
        readonly IsGamePaused: boolean;
        PauseGame(): void;
        ResumeGame(): void;
    }
    class GameEventArgs extends Object {
        readonly Id: number;
        Clear(): void;
    }
    class EventComponent extends FrameworkComponent {
        Subscribe<Id extends keyof ClassesById>(id: Id, handler: ((sender: Object, e: ClassesById[Id]) => void) | null): void;
        Subscribe(arg0: number, arg1: ((arg0: Object, arg1: GameEventArgs) => void) | null): void;
        Unsubscribe<Id extends keyof ClassesById>(id: Id, handler: ((sender: Object, e: ClassesById[Id]) => void) | null): void;
        Unsubscribe(arg0: number, arg1: ((arg0: Object, arg1: GameEventArgs) => void) | null): void;
        Check<Id extends keyof ClassesById>(id: Id, handler: ((sender: Object, e: ClassesById[Id]) => void) | null): boolean;
        Check(arg0: number, arg1: ((arg0: Object, arg1: GameEventArgs) => void) | null): boolean;
        Fire(arg0: Object, arg1: GameEventArgs): void;
        FireNow(arg0: Object, arg1: GameEventArgs): void;
    }
    class LocalizationComponent extends FrameworkComponent {
        Language: string;
        ParseData(arg0: string, arg1?: Object): boolean;
        AddRawString(arg0: string, arg1: string): boolean;
        HasRawString(arg0: string): boolean;
        GetRawString(arg0: string): string | null;
    }
    class ProcedureComponent extends FrameworkComponent {
    }
    enum LoadResourceStatus {
        Success = 0,
        NotExist = 1,
        NotReady = 2,
        DependencyError = 3,
        TypeError = 4,
        AssetError = 5,
        Abort = 6,
    }
    class LoadAssetCallbacks extends Object {
        constructor(arg0: ((arg0: string, arg1: EngineObject, arg2: number, arg3: any) => void) | null, arg1?: ((arg0: string, arg1: LoadResourceStatus, arg2: string, arg3: any) => void) | null);
    }
    class ResourceComponent extends FrameworkComponent {
        readonly InternalResourceVersion: number;
        HasAsset(arg0: string): boolean;
        LoadAsset(arg0: string, arg1: NativeClass, arg2: Partial<LoadAssetCallbacks>, arg3?: any): void;
        UnloadAsset(arg0: EngineObject): void;
    }
    class SceneComponent extends FrameworkComponent {
        SceneIsLoaded(arg0: string): boolean;
        LoadScene(arg0: string, arg1?: any): void;
        UnloadScene(arg0: string, arg1?: any): void;
    }
    class PlaySoundParams extends Object {
        constructor();
        VolumeInSoundGroup: number;
        Loop: boolean;
    }
    class SoundGroup extends Behaviour {
        Mute: boolean;
        Volume: number;
    }
    class SoundComponent extends FrameworkComponent {
        GetSoundGroup(arg0: string): SoundGroup;
        PlaySound(arg0: string, arg1: string, arg2?: Partial<PlaySoundParams>): number;
        StopSound(arg0: number): boolean;
        PauseSound(arg0: number): boolean;
        ResumeSound(arg0: number): boolean;
    }
    class EntityLogic extends Behaviour {
        readonly Id: number;
    }
    class EntityComponent extends FrameworkComponent {
        GetEntity(arg0: number): EntityLogic;
        IsLoadingEntity(arg0: number): boolean;
        HideEntity(arg0: number): void;
    }
    class BrannockGameClient extends Behaviour {
        static OnGameClientComponentInitializedEvent: (() => void);
        static readonly Base: BaseComponent;
        static readonly Entity: EntityComponent;
        static readonly Event: EventComponent;
        static readonly Localization: LocalizationComponent;
        static readonly Procedure: ProcedureComponent;
        static readonly Resource: ResourceComponent;
        static readonly Scene: SceneComponent;
        static readonly Sound: SoundComponent;
        static readonly BuiltinData: FrameworkComponent;
        static readonly HotFix: HotFixComponent;
        static readonly Input: InputComponent;
        static readonly User: UserComponent;
        static readonly LocalStorage: StorageComponent;
        static readonly NetworkConnection: FrameworkComponent;
        static readonly SystemClock: SystemClock;
        static readonly ConfComponent: FrameworkComponent;
        static readonly NewLocalNotification: FrameworkComponent;
        static readonly Haptics: FrameworkComponent;
        static readonly ClansComponent: FrameworkComponent;
        static readonly Config: FrameworkComponent;
        static readonly DataNode: FrameworkComponent;
        static readonly DataTable: FrameworkComponent;
        static readonly Debugger: FrameworkComponent;
        static readonly Download: FrameworkComponent;
        static readonly FileSystem: FrameworkComponent;
        static readonly Fsm: FrameworkComponent;
        static readonly Network: FrameworkComponent;
        static readonly ObjectPool: FrameworkComponent;
        static readonly Setting: FrameworkComponent;
        static readonly UI: FrameworkComponent;
        static readonly WebRequest: FrameworkComponent;
    }
    enum LangType {
        NONE = 0,
        EN = 2,
        CHN = 3,
        DE = 4,
    }
    class TSGameConfigExtension {
        static readonly VekDAPPID: string;
        static readonly UserLanguage: number;
        static readonly GameVersion: string;
        static readonly AssetVersion: number;
    }
    class MonoConst {
        static PortalIndex_Levelmap: number;
        static PortalIndex_Entity: number;
    }
    class DebugUtil {
        static Log(arg0: string, ...arg1: any[]): void;
        static Log(arg0: LogType, arg1: string): void;
        static LogWarning(arg0: string, ...arg1: any[]): void;
        static LogError(arg0: string, ...arg1: any[]): void;
        static Assert(arg0: boolean, arg1?: string): void;
        static FixMaterialInEditor(arg0: any): void;
        static ExportToLocal(arg0: string): void;
        static AppendTextToPersistent(arg0: string, arg1: string): void;
    }
    class DatetimeHelper {
        static readonly UTC_STARTTIME: DateTime;
        static nowTime: number;
        static GetCurrentTimeUnixSeconds(): bigint;
        static GetDayBySeconds(arg0: bigint | number): number;
        static GetDayInterval(arg0: bigint | number, arg1: bigint | number): number;
        static IsSameDay(arg0: bigint | number, arg1: bigint | number): boolean;
        static GetNowDateTime(): DateTime;
        static SetLogTimeBegin(): void;
        static SetLogTimeEnd(arg0: string): void;
    }
    class C_LanguageTool {
        static Get(arg0: string | null, arg1?: LangType, arg2?: string): string;
        static GetText(arg0: string, arg1: string, arg2?: string): string;
        static GetLanguageText(arg0: string): string;
        static GetLangType(): LangType;
        static SetLangType(arg0: LangType): void;
        static GetRandomName(): string;
        static ReplaceNames(arg0: string, arg1?: number): string;
        static CheckLoadConfig(arg0: NativeClass): boolean;
        static _LangType: LangType;
        static readonly loadMap: Map<string, NativeClass>;
    }
    class Int2 extends Object {
        constructor(arg0?: number, arg1?: number);
        field1: number;
        field2: number;
        Reset(): void;
        DivFloat(): number;
        GetHashCode(): number;
        ToString(): string;
        Equals(arg0: Object): boolean;
    }
    class RandomGenerator extends Object {
        Next(): number;
        Next(arg0: number): number;
        Next(arg0: number, arg1: number): number;
        NextDouble(): number;
    }
    class Utils {
        static TotalSeconds(): bigint;
        static TotalMilliseconds(): bigint;
        static Countdown(arg0: Partial<DateTime>): number;
        static Countdown(arg0: bigint | number): number;
        static ParseTime(arg0: bigint | number): DateTime;
        static ParseTimeMilliSecond(arg0: bigint | number): DateTime;
        static ParseTimeFromNow(arg0: number): DateTime;
        static Now(): DateTime;
        static PastTime(arg0: Partial<DateTime>): number;
        static GetTomorrowTimestamp(): bigint;
        static GetDateString(): string;
        static GetTimeStampDateString(arg0: number, arg1: string): string;
        static ConvertTime(arg0: string, arg1: Partial<DateTime>): DateTime;
        static GetTimeString(arg0: string, arg1: number): string;
        static GetMonthName(arg0: number): string;
        static IsChinScreen(): boolean;
        static FormatNumber(arg0: bigint | number): string;
        static FormatNumber(arg0: number): string;
        static FormatMoney(arg0: number): string;
        static FormatSize(arg0: number): string;
        static Validate(arg0: string): string;
        static readonly Random: RandomGenerator;
        static GetRandomSeed(): number;
        static RandomByWeight(arg0: Array<number> | NativeList<number>): number;
        static RandomByWeight(arg0: Map<number, number> | NativeMap<number, number>): number;
        static GetRandomList(arg0: number, arg1: number): NativeList<number>;
        static GetMiddlePoint(arg0: Vector3, arg1: Vector3, arg2: number): Vector3;
        static GetMiddlePointByDir(arg0: Vector3, arg1: Vector3, arg2: number, arg3: number, arg4: number): Vector3;
        static GetRotatePoint(arg0: Vector3, arg1: Vector3, arg2: number, arg3: number): Vector3;
        static AmendBuildingRotation(arg0: Transform): void;
        static JumpToAnimation(arg0: Animator, arg1: string, arg2: number, arg3: number): void;
        static ClearChilds(arg0: Transform): void;
        static SetRectTransformParent(arg0: RectTransform, arg1: Transform): void;
        static CloneSceneObject(arg0: SceneObject, arg1: Transform): SceneObject;
        static CloneComponent(arg0: Component): Component;
        static IsIphoneX(): boolean;
        static DicToListInt2(arg0: Map<number, number> | NativeMap<number, number>): NativeList<Int2>;
        static SerializeObjectToPrefs(arg0: string, arg1: any): void;
    }
    class TSEventArgs extends GameEventArgs {
        constructor();
        static readonly TS_MESSAGE_START_ID: number;
        static Create(arg0: number, arg1: string | null): TSEventArgs;
        readonly MessageContent: string | null;
    }
    class HotFixBridgeEvents {
        static readonly LoadResouceSuccessedEventID: number;
        static readonly LoadResourceFailureEventID: number;
        static readonly LOGIN_SUCCESS: number;
        static readonly ENTER_LEVEL_EVENT: number;
        static readonly LEAVE_LEVEL_EVELT: number;
        static readonly EDITORLEVELGAME_EVENT: number;
        static readonly ENTER_NEXTLEVEL_EVENT: number;
        static readonly OPEN_UI_EVENT: number;
        static readonly CLOSE_UI_EVENT: number;
        static readonly ENTER_MAIN_SCENE_EVENT: number;
        static readonly PLAY_CUTSCENE_START_EVENT: number;
        static readonly PLAY_CUTSCENE_END_EVENT: number;
        static readonly PLAY_CUTSCENE_VIDEO_START_EVENT: number;
        static readonly PLAY_CUTSCENE_VIDEO_END_EVENT: number;
        static readonly PLAY_CUTSCENE_LOADOVER_EVENT: number;
        static readonly AD_CLOSE: number;
        static readonly AD_FAILED_LOAD: number;
        static readonly AD_FAILED_DISPLAY: number;
        static readonly AD_DISPLAYED: number;
        static readonly AD_LOADED: number;
        static readonly AD_CLICKED: number;
        static readonly CROSS_ONE_DAY: number;
        static readonly GM_GIFT_PROBABLITY: number;
        static readonly MAPSCENE_ACTOR_CLICK_EVENT: number;
        static readonly TS_COMMON_DEBUG_EVENT: number;
        static readonly ON_ENTITY_ENTER_CELL: number;
        static readonly ON_TEMPORARYWEAPON_ATTACK_ENTITY: number;
        static readonly PAY_VERIFY_SUCCEED: number;
        static readonly PAY_VERIFY_FAILURE: number;
        static readonly BI_ATTRIBUTE_CHANGED: number;
        static readonly PAY_RESULT: number;
        static readonly ORDER_VERIFY_RESULT: number;
        static readonly REISSUE_VERIFY_RESULT: number;
        static readonly GET_PRODUCTS_SUCCEED: number;
        static readonly GET_PRODUCTS_FAILURE: number;
        static readonly GET_SUBSORDERS_SUCCEED: number;
        static readonly GET_SUBSORDERS_FAILURE: number;
        static readonly GET_DEVICE_INFO: number;
        static readonly GET_BI_HTTP_INFO: number;
        static readonly GOTO_RELOGINPROCEDURE_EVENT: number;
        static readonly UI_CLOSEALL_EVENT: number;
        static readonly GOTO_CUTSCENESTATE_EVENT: number;
        static readonly UPDATE_ACTOR_BUBBLE: number;
        static readonly UPDATE_BUILDING_BUBBLE: number;
        static readonly BIGMAP_CHANGE_SCENE: number;
        static readonly SHOWALLBUBBLE_CHANGE_EVENT: number;
        static readonly DEBUGOPTION_TS_EVENT: number;
        static readonly PROCEDURE_CHANGE_EVENT: number;
        static readonly ON_BUBBLE_INSIDECAMERA_EVENT: number;
        static readonly ON_BUBBLE_OUTSIDECAMERA_EVENT: number;
        static readonly ON_ENTITY_SUCCESS_FAILED_EVENT: number;
    }
    class LoadResouceSuccessedEventArgs extends GameEventArgs {
        constructor();
        static readonly EventID: number;
        static Create(arg0: string, arg1: Object, arg2: number | null, arg3: any): LoadResouceSuccessedEventArgs;
        AssetName: string;
        AssetObject: Object;
        Duration: number;
        UserData: any;
    }
    class LoadResouceFailureEventArgs extends GameEventArgs {
        constructor();
        static EventID: number;
        static Create(arg0: string, arg1: number | null, arg2: string, arg3: any): LoadResouceFailureEventArgs;
        AssetName: string;
        ErrorCode: number;
        ErrorMessage: string;
        UserData: any;
    }
    class HotFixResourceHelper extends Object {
        static readonly Instance: HotFixResourceHelper;
        TSLoadAsset(arg0: string): void;
    }
    class HotFixComponent extends FrameworkComponent {
        Initialize(arg0?: (() => void) | null): void;
        SetScriptStartup(arg0: ((arg0: string) => void) | null): void;
        SetScriptUpdate(arg0: ((arg0: number, arg1: number) => void) | null): void;
        OnEngineReady(arg0: string): void;
    }
    class EngineObjectIdData extends Object {
        readonly SceneObjectUniqueId: number;
        readonly TransformUniqueId: number;
        readonly ReferenceCount: number;
        Touch(): void;
    }
    class TSEngineBridge {
        static TSRegisterSceneObjectAndTransform(arg0: SceneObject): number;
        static RegisterEngineObjectData(arg0: number, arg1: number): boolean;
        static FreeTSSceneObjectById(arg0: number): void;
        static FreeEngineObjectData(arg0: number): EngineObjectIdData;
        static FreeTSSceneObject(arg0: SceneObject): void;
        static GetEngineSceneObjectById(arg0: number): SceneObject;
        static GetEngineTransformById(arg0: number): Transform;
        static GetEngineObjectIdDataBySceneObjectId(arg0: number): EngineObjectIdData;
        static GetEngineObjectIdDataBySceneObject(arg0: SceneObject): EngineObjectIdData;
        static GetTransformIdBySceneObjectId(arg0: number): number;
        static IsSceneObjectNull(arg0: number): boolean;
        static IsObjectNull(arg0: any): boolean;
        static SetActive(arg0: number, arg1: boolean): void;
        static GetActiveSelf(arg0: number): boolean;
        static GetActive(arg0: number): boolean;
        static GetName(arg0: number): string | null;
        static SetName(arg0: number, arg1: string): void;
        static Clone(arg0: number): number;
        static FreeIdData(arg0: EngineObjectIdData): void;
        static Destroy(): void;
        static SetParent(arg0: number, arg1: number, arg2: boolean): void;
        static GetParent(arg0: number): number;
        static GetParentTransformSceneObjectId(arg0: number): number;
        static GetChildAtIndex(arg0: number, arg1: number): number;
        static ChildCount(arg0: number): number;
        static SetSibling(arg0: number, arg1: number): void;
        static GetSibling(arg0: number): number;
        static SetAsLastSibling(arg0: number): void;
        static SetAsFirstSibling(arg0: number): void;
        static SetPosition(arg0: number, arg1: number, arg2: number, arg3: number): void;
        static GetPosition(arg0: number): Vector3;
        static SetLocalPosition(arg0: number, arg1: number, arg2: number, arg3: number): void;
        static GetLocalPosition(arg0: number): Vector3;
        static SetLocalEulerAngles(arg0: number, arg1: number, arg2: number, arg3: number): void;
        static GetLocalEulerAngles(arg0: number): Vector3;
        static SetLocalRotation(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number): void;
        static GetLocalRotation(arg0: number): Quaternion;
        static SetLocalScale(arg0: number, arg1: number, arg2: number, arg3: number): void;
        static GetLocalScale(arg0: number): Vector3;
        static PlayTweenPosition(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number, arg7: number, arg8: number, arg9: ((arg0: number) => void) | null, arg10: ((arg0: number) => void) | null, arg11: Ease): void;
        static PlayTweenLocalPosition(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number, arg7: number, arg8: number, arg9: ((arg0: number) => void) | null, arg10: ((arg0: number) => void) | null, arg11: Ease): void;
        static PlayTweenLocalRotate(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number, arg7: number, arg8: number, arg9: ((arg0: number) => void) | null, arg10: ((arg0: number) => void) | null, arg11: Ease): void;
        static PlayTweenLocalScale(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number, arg7: number, arg8: number, arg9: ((arg0: number) => void) | null, arg10: ((arg0: number) => void) | null, arg11: Ease): void;
        static PlayTweenSizeDelta(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: ((arg0: number) => void) | null, arg7: ((arg0: number) => void) | null, arg8: ((arg0: number) => void) | null, arg9: Ease, arg10: number): void;
        static PlayTweenRectPosition(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number, arg7: number, arg8: ((arg0: number) => void) | null, arg9: ((arg0: number) => void) | null, arg10: boolean, arg11: Ease, arg12: number): void;
        static PlayTweenAnchoredPosition(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: ((arg0: number) => void) | null, arg7: ((arg0: number) => void) | null, arg8: Ease, arg9: number): void;
        static StopTweenPosition(arg0: number, arg1: boolean): void;
    }
    class ResourceExtensions {
        static LoadAssetSync(arg0: string, arg1: NativeClass): EngineObject;
        static LoadAssetSync(arg0: string, arg1: ((arg0: EngineObject) => void) | null): void;
        static LoadAssetAsync(arg0: string, arg1: ((arg0: EngineObject) => void) | null): void;
        static LoadSceneObject(arg0: string): SceneObject;
        static LoadTexture2DFromUrl(arg0: string, arg1: ((arg0: Texture) => void) | null): void;
        static LoadSceneObjectAsync(arg0: string, arg1: ((arg0: SceneObject) => void) | null): void;
        static LoadAnimationClip(arg0: string): AnimationClip;
        static LoadAnimationClipAsync(arg0: string, arg1: ((arg0: AnimationClip) => void) | null): void;
        static LoadMaterial(arg0: string): Material;
        static LoadMaterialAsync(arg0: string, arg1: ((arg0: Material) => void) | null): void;
        static LoadSkeletonData(arg0: string): SkeletonData;
        static LoadSkeletonDataAsync(arg0: string, arg1: ((arg0: SkeletonData) => void) | null): void;
        static LoadSprite(arg0: string): Sprite;
        static LoadSpriteAsync(arg0: string, arg1: ((arg0: Sprite) => void) | null): void;
        static UnloadResource(arg0: EngineObject): void;
    }
    class TSResourceExtension {
        static LoadAssetSync(arg0: string): EngineObject;
        static UnloadAsset(arg0: EngineObject): void;
    }
    class Item extends Object {
        constructor(arg0?: number, arg1?: number, arg2?: number);
        id: number;
        num: number;
        subId: number;
    }
    class CSWsChangeItem extends C2SWSMessagebase {
        constructor();
        addItems: Array<Item>;
        subItems: Array<Item>;
        opType: number;
        version: bigint;
    }
    class SCWsItemChanged extends S2CMessageBase {
        constructor();
        version: bigint;
    }
    class PublicTools extends Object {
        static readonly Instance: PublicTools;
        static testid: string;
        TestFBID: string;
        TestAppleID: string;
        static LaunchGameState(arg0: string, arg1: string): void;
        LaunchEnterGame(): void;
        OnEnterMainGame(): void;
        BackLoginProcedureLoginCallback: (() => void);
        SetBackLoginProcedureLogin(arg0: (() => void) | null): void;
        BackLoginPro(arg0: boolean): void;
        isMustLogin: boolean;
        IshasPopDataDifferent: boolean;
        isShowCG: boolean;
        SpecialSpeedUp: boolean;
        m_NeedUpdateVersion: number;
        isLocalDataDifferentCloud: boolean;
        uiloadingIsNeedWaiting: boolean;
        isneedReLoadScene: boolean;
        isFacebookReLogin: boolean;
        isLogClose: boolean;
        isLogError: boolean;
        isLogOverTime: boolean;
        SetChangeGoodCountSave(arg0: CSWsChangeItem): void;
        RemoveChangeGoodCountSave(arg0: SCWsItemChanged): void;
        SaveData(): void;
        CheckIsNeedSendItemChangeMessage(): void;
        SetNetBiLogState(arg0: string | null): void;
        SetConnectTimeOut(arg0: string | null): void;
        SendNotSendMessage(): void;
        TweenPoisition(arg0: RectTransform, arg1: RectTransform, arg2: any, arg3: number, arg4: number, arg5: ((arg0: number) => void) | null, arg6: number): void;
        OnUpdate(arg0: number): void;
        static StringFormat(arg0: string, arg1: Array<any> | NativeList<any>): string;
        static StringFormat(arg0: string, arg1: any): string;
        static StringFormat(arg0: string, arg1: any, arg2: any): string;
        static StringFormat(arg0: string, arg1: any, arg2: any, arg3: any): string;
        static StringFormat(arg0: string, arg1: any, arg2: any, arg3: any, arg4: any): string;
        static string2List_Triangle_int_int_int(arg0: string | null): NativeList<Triangle>;
        static string2_Triangle_int_int_int(arg0: string): Triangle;
        static GetTimeStamp(): bigint;
        static GameVersion(): string;
        static AssetVersion(): string;
        GetTimeStr(): string;
        GetNetState(): boolean;
        QuitGame(): void;
        RestAAnimation(arg0: Animation, arg1: string): void;
        SetAAnimationState(arg0: Animation, arg1: string, arg2: boolean): void;
        EqualObjNull(arg0: any): boolean;
        GetIOSSystemVersion(): string;
        WorldPosToUiPos(arg0: Vector3): void;
        CheckLoginATT(): void;
        SetUseNewDataAndReloginCallBack(arg0: (() => void) | null): void;
        static OpenGameBI(arg0: any): void;
        loginChannel: string;
        targetAccountUserID: string;
        chapterID: number;
        storageUserInfo: StorageUserInfo;
        taskInfo: StorageTaskInfo;
        storageVersionData: StorageVersionData;
        storageMapInfo: StorageMapInfo;
        storageAccountInfo: StorageAccountInfo;
        storageChatInfo: StorageChatInfo;
        readonly GetTargetAccountData: ConfirmationData;
        SetTargetAccountData(arg0: string, arg1: string, arg2: string, arg3: Map<number, number> | NativeMap<number, number>, arg4: number, arg5: Array<number> | NativeList<number>, arg6: Array<number> | NativeList<number>, arg7: Array<number> | NativeList<number>, arg8: Map<number, bigint> | NativeMap<number, bigint>, arg9: boolean, arg10: Array<number> | NativeList<number>): void;
        SetCloudData(arg0: string, arg1: (() => void) | null): void;
        UseNewDataAndRelogin(): void;
        UseCloudDataAndRelogin(): void;
        SetLocalVersionHigherCloud(): void;
    }
    class ConfirmationData extends Object {
        constructor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: Array<number> | NativeList<number>, arg5: Array<number> | NativeList<number>, arg6: Array<number> | NativeList<number>, arg7: Map<number, bigint> | NativeMap<number, bigint>, arg8: boolean, arg9: string, arg10: StorageAccountInfo, arg11: Map<number, number> | NativeMap<number, number>, arg12: string, arg13: string, arg14: string, arg15: string, arg16: Array<number> | NativeList<number>);
        day: number;
        level: number;
        coinCount: number;
        starCount: number;
        unLockList: NativeList<number>;
        processList: NativeList<number>;
        rewardList: NativeList<number>;
        delayTask: NativeMap<number, bigint>;
        isAlldone: boolean;
        userData: string;
        accountinfo: StorageAccountInfo;
        goodscount: NativeMap<number, number>;
        userinfo_str: string;
        mapinfo_str: string;
        accountinfo_str: string;
        versioninfo_str: string;
        TriggerDoneTask: NativeList<number>;
    }
    class LoadingStepParam extends Object {
        constructor();
        LoadingStepName: string;
        StepProgress01: number;
        SetpDuration: number;
    }
    class UILoadingLogic extends Behaviour {
        static readonly Instance: UILoadingLogic;
        beforeReloadingInit: (() => void);
        isstartCountTime: boolean;
        targetTime: number;
        iscountWaiting: boolean;
        waitingtime: number;
        InitializeLoadingWithSteps(arg0: Array<LoadingStepParam> | NativeList<LoadingStepParam>, arg1?: (() => void) | null): void;
        InitializeLoadingWithStep(arg0: number, arg1?: (() => void) | null): void;
        NextStep(arg0?: (() => void) | null): void;
        MoveToEnd(arg0?: (() => void) | null): void;
        SetProgress(arg0: number, arg1: number): void;
        SetProgressImmediately(arg0: number): void;
        SetToFront(): void;
        ReLoading(arg0?: (() => void) | null): void;
        Close(): void;
        SetVersion(): void;
    }
    class TSUtilityExtensions {
        static NameToLayer(arg0: string): number;
    }
    class InputComponent extends FrameworkComponent {
        readonly TouchGestureComponent: TouchGestures;
        AddOnSimpleTapCallback(arg0: ((arg0: Gesture) => void) | null): void;
        RemoveOnSimpleTapCallback(arg0: ((arg0: Gesture) => void) | null): void;
        AddOnTouchDownCallback(arg0: ((arg0: Gesture) => void) | null): void;
        RemoveOnTouchDownCallback(arg0: ((arg0: Gesture) => void) | null): void;
        AddOnDragStartCallback(arg0: ((arg0: Gesture) => void) | null): void;
        RemoveOnDragStartCallback(arg0: ((arg0: Gesture) => void) | null): void;
        AddOnTouchStartCallback(arg0: ((arg0: Gesture) => void) | null): void;
        RemoveOnTouchStartCallback(arg0: ((arg0: Gesture) => void) | null): void;
        AddOnDragEndCallback(arg0: ((arg0: Gesture) => void) | null): void;
        RemoveOnDragEndCallback(arg0: ((arg0: Gesture) => void) | null): void;
        AddOnDragCallback(arg0: ((arg0: Gesture) => void) | null): void;
        RemoveOnDragCallback(arg0: ((arg0: Gesture) => void) | null): void;
        AddTouchUICallback(arg0: ((arg0: Gesture) => void) | null): void;
        RemoveTouchUICallback(arg0: ((arg0: Gesture) => void) | null): void;
        AddOnPinchCallBack(arg0: ((arg0: Gesture) => void) | null): void;
        RemoveOnPinchCallBack(arg0: ((arg0: Gesture) => void) | null): void;
        OnPinchCallBack(arg0: Partial<Gesture>): void;
        SetEnable(arg0: boolean): void;
        ResetInputComponentCamera(arg0: Camera): void;
    }
    class RaycastChecker extends Behaviour {
        SetCallBack(arg0: ((arg0: boolean) => void) | null): void;
        AddType(arg0: string): void;
        RemoveType(arg0: string): void;
        ClearType(): void;
        AddIgnoreTag(arg0: string): void;
        RemoveIgnoreTag(arg0: string): void;
        ClearIgnoreTag(): void;
        AddIgnoreObject(arg0: SceneObject): void;
        RemoveIgnoreObject(arg0: SceneObject): void;
        ClearIgnoreObjects(): void;
    }
    class ReSceneManager extends Object {
        static readonly Instance: ReSceneManager;
        exist: number;
        isHideOtherSceneRoot: boolean;
        ActiveSceneConfId: number;
        OldActiveSceneId: number;
        mapCamera: MapCamera;
        actorParent: Transform;
        reSetdata: MapViewConfig;
        activesceneNames: NativeList<string>;
        loadDoneScenes: NativeMap<string, Scene>;
        Init(): void;
        LoadScene(arg0: number, arg1: boolean, arg2: any, arg3: ((arg0: boolean) => void) | null, arg4: (() => void) | null, arg5: ((arg0: number) => void) | null): boolean;
        LoadScene(arg0: number, arg1: boolean, arg2: any, arg3: ((arg0: Object, arg1: GameEventArgs) => void) | null, arg4: ((arg0: Object, arg1: GameEventArgs) => void) | null): boolean;
        IsSceneHasLoad(arg0: number): boolean;
        OnLoadSceneDone(arg0: Object, arg1: GameEventArgs): void;
        OnLoadSceneFail(arg0: Object, arg1: GameEventArgs): void;
        OnLoadUpdate(arg0: Object, arg1: GameEventArgs): void;
        RefreshActiveSceneState(arg0: number): void;
        SetSceneObjsState(arg0: Scene, arg1: boolean): void;
        SetCurSceneState(arg0: boolean): void;
        ReSetSceneMemberObj(arg0: Scene): void;
        SetCameraData(arg0: MapViewConfig): void;
        ReSetMapCamera(arg0?: number): void;
        ReSetCameraLookAt(): void;
        SetLoadSceneState(arg0: boolean): void;
    }
    class TSSceneExtension {
        static GetCurrentActiveScene(): number;
    }
    class MessageBase extends Object {
        name: string | null;
        Serialize(): ArrayBuffer;
    }
    class C2SWSMessagebase extends MessageBase {
    }
    class CSWsUniversalMessage extends C2SWSMessagebase {
        constructor(arg0: string);
    }
    class CSLogin extends MessageBase {
        constructor();
        type: string | null;
        id: string | null;
        deviceid: string | null;
        device: string | null;
    }
    class S2CMessageBase extends MessageBase {
        constructor();
        constructor(arg0: string | null, arg1: number);
        readonly ResponseCode: number;
        SetResponseCode(arg0: number): void;
    }
    class SCUniversal extends S2CMessageBase {
        constructor();
        MessageContent: string | null;
    }
    class OnNetworkStatusChangedEventArgs extends GameEventArgs {
        constructor();
        static Create(arg0: number, arg1: number): OnNetworkStatusChangedEventArgs;
        static readonly EventID: number;
        readonly CurrentNetworkStatus: number;
        readonly PreviousNetworkStatus: number;
        readonly IsNetworkBecameAvailable: boolean;
    }
    class ClansServerConnectEventArgs extends GameEventArgs {
        constructor();
        static Create(): ClansServerConnectEventArgs;
        static readonly EventID: number;
    }
    class ClansServerDisconnectEventArgs extends GameEventArgs {
        constructor();
        static Create(): ClansServerDisconnectEventArgs;
        static readonly EventID: number;
    }
    enum NetCallBackType {
        OnClose = 0,
        OnOpen = 1,
        OnPingOverTime = 2,
        OnError = 3,
        OnPingOverTimeBi = 4,
    }
    class TSNetworkExtension {
        static Init(): void;
        static SendMessage(arg0: CSWsUniversalMessage): void;
        static SendRateMessage(arg0: number, arg1: number, arg2: string | null): void;
        static SendPBMessage(arg0: number, arg1: ArrayBuffer | null | ArrayBufferView): void;
        static SetTSMessageHandler(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        static ClearTSMessageHandler(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        static SetTSPBMessageHandler(arg0: ((arg0: number, arg1: ArrayBuffer) => void) | null): void;
        static RegisterSigninCallback(arg0: NetCallBackType, arg1: (() => void) | null): void;
        static ClearAllSigninListeners(): void;
        static CheckConnectionStatus(arg0: number): boolean;
        static CheckClanServerStatus(): boolean;
        static readonly IsAutoConnect: boolean;
    }
    class SystemClock extends FrameworkComponent {
        static TIME_ZONE_OFFSET: number;
        static StartTime: DateTime;
        static SecondToDateTime(arg0: number): DateTime;
        readonly secondsOfDay: number;
        readonly Now: number;
        readonly ServerTime: number;
        readonly ServerOrLocalTicks: number;
        readonly ServerDateTime: DateTime;
        readonly LocalDateTime: DateTime;
        readonly ServerToday: number;
        readonly ServerNextDay: number;
        readonly WeekEndTime: number;
        readonly NextDay: number;
        readonly ServerOrLocalTimeTicksNextDay: number;
        PekingTime(): DateTime;
        GetLocalNextDay(arg0: number): number;
        IsSameDay(arg0: number, arg1: number): boolean;
        IsSameDay(arg0: Partial<DateTime>, arg1: Partial<DateTime>): boolean;
        TimeFormate(arg0: number): string;
        TimeFormate(arg0: Partial<DateTime>): string;
        SetServerTime(arg0: number, arg1: boolean): void;
        StartTimeZone(): void;
    }
    class ConstData extends Object {
        constructor();
        key: string;
        value: string | null;
    }
    class TSServerConstExtension {
        static Init(arg0?: (() => void) | null): void;
        static SetServerConstData(arg0: Array<ConstData> | NativeList<ConstData>): void;
        static GetServerConst(arg0: string): string | null;
        static HasConst(arg0: string): boolean;
        static serverConstDic: NativeMap<string, string | null>;
    }
    class UserComponent extends FrameworkComponent {
        InitializeUserData(arg0?: boolean): void;
        ReloadUserData(): void;
        readonly UserInfo: C_UserInfo;
        AccountInfo: StorageAccountInfo;
        readonly StorageAccountInfo: StorageAccountInfo;
        GetUID(): number;
        readonly UserID: string;
        readonly UserIdentifier: string;
        GetUserServerIdentifier(arg0: number): string;
        SaveUserServerIdentifier(arg0: number, arg1: string | null): void;
        IsDebug: boolean;
        VibrationsState: boolean;
        LevelPlayTimeScale: number;
        HasPopTaskUi: number;
        readonly HasPopBuildingDoneHouse: NativeList<number>;
        AddPopBuildingDoneHouse(arg0: number): void;
        SetUserGoodsData(arg0: number, arg1: number): void;
        SetTaskInfo(arg0: string | null): void;
        GetTaskInfo(): string | null;
        readonly UserCampaign: number;
        readonly IsGetUseCampaign: boolean;
        getSerDataCount: number;
        DeleteDataAndQuit(): void;
        UserLoginStatus: LoginStatus;
        GameServerLoginState: HttpLoginState;
        Channel: string | null;
        ArchiveId: string;
        m_userSession: UserSession;
        LoginTimes: number;
        readonly IsCheating: boolean;
        readonly LoginTimeStamp: number;
        readonly UserTag: string | null;
        OnLoginInit(): void;
        LoginCheatCheck(): void;
        InitLogInModule(): void;
        DestroyLogInModule(): void;
        StartHttpLogin(arg0: boolean): void;
        LoginHttp(): void;
        OnHttpCallBack(arg0: S2CMessageBase): void;
        OnWebsocketLoginSuccess(arg0: Object, arg1: GameEventArgs): void;
        WebSocketLoginFailed(arg0: Object, arg1: GameEventArgs): void;
        GetSessionKey(): string;
        SetonHttpsLoginCallBack(arg0: (() => void) | null): void;
        GetVersionCompareRes(arg0: bigint | number, arg1: bigint | number): number;
        CoverTaskData(arg0: string): void;
        CoverUserInfoData(arg0: string): void;
        CoverStorageVersionData(arg0: string): void;
        CoverStorageMapInfo(arg0: string): void;
        CoverAccountData(arg0: number): void;
        SetLocalVerToZero(): void;
        ReduceLocalVersionData(arg0: bigint | number): void;
        SetLocalVer(arg0: bigint | number): void;
        LogDataVersion(): void;
        SetTaskData(): void;
        GetUserData(): void;
        OnGetTaskDataMessageCallBack(arg0: S2CMessageBase): void;
        BindThridAccountSys(arg0: ThirdAccountSysType, arg1: ((arg0: number) => void) | null): void;
        BindAccountCallBack(arg0: S2CMessageBase): void;
        UnBindThridAccountSys(arg0: ThirdAccountSysType, arg1: ((arg0: boolean) => void) | null): void;
        SetLoginTypeAndId(arg0: string | null, arg1: string | null): void;
        readonly isBindFB: boolean;
        IsHasLoginAppleId(): boolean;
    }
    enum LoginStatus {
        LOGOUT = 0,
        LOGINING = 1,
        LOGINSUCESS = 2,
        LOGINFAIL = 3,
        TOKEN_EXPIRED = 4,
    }
    enum HttpLoginState {
        Http_Login_Uninvalid = 0,
        Http_Login_ing = 1,
        Http_Login_Invalid = 2,
    }
    class UserSession extends Object {
        constructor(arg0: string);
        readonly UserSessionKey: string;
        SetSessionKey(arg0: string): void;
    }
    class ChannelFlag {
        static readonly GUEST: string;
        static readonly APPLE: string;
        static readonly FACEBOOK: string;
    }
    class LoginCheckATTEventArgs extends GameEventArgs {
        constructor();
        static readonly EventId: -311142200;
        static Create(arg0: (() => void) | null): LoginCheckATTEventArgs;
        Data: (() => void);
        Invoke(): void;
    }
    enum ThirdAccountSysType {
        facebook = 0,
        apple = 1,
    }
    class MessageTools extends Object {
        static readonly Instance: MessageTools;
        SendCSWsGetTaskDataMessage(): void;
        SendCSWsGetGoodsDataMessage(): void;
        SendWsTaskSyncMessage(arg0: Map<number, number> | NativeMap<number, number>, arg1: number, arg2: Map<number, bigint> | NativeMap<number, bigint>, arg3: boolean, arg4: Array<number> | NativeList<number>): void;
        SendCSWsTaskOpMessage(arg0: number, arg1: number): void;
        SendCSWsTaskCompleteMessage(arg0: number): void;
        SendCSWsTaskSpeedUpMessage(arg0: number): void;
        SendCSWsCheckTaskStateMessage(arg0: number): void;
        SendCSWsTaskVersionMessage(arg0: Array<number> | NativeList<number>, arg1: number, arg2: number): void;
        SendGMFixTask(arg0: Array<number> | NativeList<number>): void;
        SendGMClearTask(): void;
        SendGMJumpTask(arg0: number): void;
        RegisterOnScWsGetTaskDataMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        UnRegisterOnScWsGetTaskDataMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        RegisterCSWsTaskGoodsDataMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        UnRegisterCSWsTaskGoodsDataMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        RegisterWsTaskSyncMessage(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        UnRegisterWsTaskSyncMessage(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        RegisterCSWsTaskOpMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        UnRegisterCSWsTaskOpMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        RegisterCSWsTaskCompleteMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        UnRegisterCSWsTaskCompleteMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        RegisterOnSCWsRewardMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        UnRegisterOnSCWsRewardMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        RegisterSCWsCheckTaskStateMessage(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        UnRegisterSCWsCheckTaskStateMessage(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        RegisterOnSCWsTaskVersionMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
        UnRegisterOnSCWsTaskVersionMessageCallBack(arg0: ((arg0: S2CMessageBase) => void) | null): void;
    }
    class Product extends Object {
        constructor();
        productId: string;
        ProductId: string;
        price: string;
        Price: string;
        currency: string;
        Currency: string;
        title: string;
        Title: string;
        desc: string;
        Desc: string;
        currencySymbol: string;
        CurrencySymbol: string;
    }
    class SubsOrder extends Object {
        constructor();
        id: string;
        orderId: string;
        userId: string;
        appId: string;
        productId: string;
        packageName: string;
        env: string;
        isTrialPeriod: string;
        paymentType: string;
        expiryTime: number;
    }
    class PaymentResult extends Object {
        constructor();
        id: string;
        Id: string;
        orderID: string;
        OrderID: string;
        productID: string;
        ProductID: string;
        price: number;
        Price: number;
        currency: string;
        Currency: string;
        userID: string;
        UserID: string;
        ext: string;
        Ext: string;
        status: string;
        Status: string;
        errorCode: string;
        ErrorCode: string;
        errorDesc: string;
        ErrorDesc: string;
        paymentType: string;
        PaymentType: string;
        expiryTime: string;
        ExpiryTime: string;
        isTrialPeriod: string;
        IsTrialPeriod: string;
        shipped: string;
        Shipped: string;
        static readonly PAYMENT_SUCCESS: string;
        static readonly PAYMENT_FAILED: string;
        static readonly VERIFY_SUCCESS: string;
        static readonly VERIFY_FAILED: string;
        static readonly VERIFY_SERVER_FAILED: string;
        static readonly VERIFY_UNABLE_SEND: string;
        static readonly PAYMENT_PENDING: string;
        static readonly ALREADY_PURCHASED_AMAZON: string;
        static readonly INVALID_SKU_AMAZON: string;
    }
    class VekPComponent extends Object {
        constructor();
        static readonly Instance: VekPComponent;
        Initialize(): void;
        Start(): void;
        Update(): void;
        OnPause(arg0: boolean): void;
        Init(): void;
        UpdateUser(): void;
        static Purchase(arg0: string, arg1: string): void;
        static PurchaseImmediate(arg0: string, arg1: number, arg2: string): void;
        static GetProductItemsInfo(arg0: Array<string> | NativeList<string>, arg1?: Array<string> | NativeList<string>): void;
        static ReissuePurchase(): void;
        static FinishProductItem(arg0: string, arg1: boolean): void;
        static Clear(): void;
        static SetDebugMissOrder(arg0: boolean): void;
        static readonly DebugMissOrder: boolean;
        static PaymentResultCallBack: ((arg0: PaymentResult) => void);
        static OrderVerifyResultCallBack: ((arg0: PaymentResult) => void);
        static ReissueVerifyResultCallBack: ((arg0: Array<PaymentResult>) => void);
        static GetProductsSucceedCallback: ((arg0: Array<Product>) => void);
        static OnGetProductsFailedCallBack: ((arg0: string) => void);
    }
    class BIComponent extends Object {
        constructor();
        static readonly Instance: BIComponent;
        Initialize(): void;
        Start(): void;
        Update(): void;
        OnPause(arg0: boolean): void;
        static LogCustomEvent(arg0: string | null, arg1: string | null, arg2?: string): void;
        static LogCustomEvent(arg0: string | null, arg1: string | null, arg2: Map<string, string | null> | NativeMap<string, string | null>): void;
        static InitializeOnlimeTimeParams(arg0?: Map<string, string | null> | NativeMap<string, string | null>): void;
        static LogAppsFlyerCustomEvent(arg0: string | null, arg1: string): void;
        static LogEventPurchase(arg0: string | null, arg1: string | null, arg2: string | null, arg3: number, arg4: number, arg5: string | null, arg6: boolean, arg7: boolean, arg8: boolean, arg9: string): void;
        static LogEventRegist(arg0: string | null, arg1: string | null, arg2: Map<string, string | null> | NativeMap<string, string | null>): void;
        static TrackAd(arg0: string | null, arg1: string | null, arg2: string, arg3: string | null, arg4: string, arg5: string | null): void;
        static GetDeviceInfo(): void;
        static TrackCCPA(arg0: boolean, arg1: string): void;
        static SetAgreePrivatePolicyState(arg0: boolean): void;
        static GetAgreePrivatePolicyState(): boolean;
    }
    class QuaError extends Object {
        constructor();
        code: string;
        Code: string;
        message: string;
        Message: string;
    }
    class QuaRewardItem extends Object {
        constructor();
        ToString(): string;
        platform: string;
        Platform: string;
        quaPosId: string;
        QuaPosId: string;
        platformPosId: string;
        PlatformPosId: string;
        rewardType: string;
        RewardType: string;
        rewardAmount: string;
        RewardAmount: string;
        bid: string;
        Bid: string;
    }
    class QuaAd extends Object {
        constructor();
        ToString(): string;
        OnClicked(): void;
        OnDisplayed(): void;
        OnClosed(): void;
        positionId: string;
        PositionId: string;
        adType: string;
        AdType: string;
        platformId: string;
        PlatformId: string;
        platformDesc: string;
        PlatformDesc: string;
        bid: string;
        Bid: string;
        error: QuaError;
        Error: QuaError;
    }
    class QuaButtonAd extends QuaAd {
        buttonImageUrl: string;
        ButtonImageUrl: string;
    }
    class QuaNativeAd extends QuaAd {
        nativeAd: string;
        NativeAd: string;
    }
    enum BannerPosition {
        BannerPositionBottom = 0,
        BannerPositionTop = 1,
    }
    class QuorraEventArgs extends GameEventArgs {
        constructor();
        static Create(arg0: QuaAd, arg1: number): QuorraEventArgs;
        Data: QuaAd;
    }
    class QuorraRewardEventArgs extends GameEventArgs {
        constructor();
        static readonly EventId: -545528551;
        static Create(arg0: QuaRewardItem): QuorraRewardEventArgs;
        Data: QuaRewardItem;
    }
    class QuorraComponent extends Object {
        constructor();
        static readonly Instance: QuorraComponent;
        Initialize(): void;
        Start(): void;
        Update(): void;
        OnPause(arg0: boolean): void;
        static GetInstance(): QuorraComponent;
        static IsDebugMode: boolean;
        Init(): void;
        static LoadAd(arg0: string): void;
        static LoadAd(arg0: Array<string> | NativeList<string>): void;
        static DisplayBanner(arg0: string, arg1?: BannerPosition): void;
        static GetBannerHeight(arg0: string, arg1: ((arg0: number) => void) | null): void;
        static HideBanner(arg0: string): void;
        static IsLoaded(arg0: string): boolean;
        static DisplayAd(arg0: string): void;
        static SetUserTags(arg0: Array<string> | NativeList<string>): void;
    }
    class AdsComponent extends Object {
        constructor();
        static readonly Instance: AdsComponent;
        Initialize(): void;
        Start(): void;
        Update(): void;
        OnPause(arg0: boolean): void;
        static ShowATT(): void;
        static CanShowATT(): boolean;
    }
    class FacebookLoginResult extends Object {
        UserId: string;
        AccessToken: string;
        Error: string;
        Cancelled: boolean;
    }
    class FaceBookSdkTools {
        static Init(): void;
        static Login(arg0?: ((arg0: boolean, arg1: FacebookLoginResult) => void) | null, arg1?: Array<string> | NativeList<string>): void;
        static FBShareLink(arg0: string, arg1: string, arg2: string, arg3: string, arg4?: ((arg0: string) => void) | null, arg5?: (() => void) | null): void;
        static FeedShare(arg0: string, arg1: string, arg2: string, arg3: string, arg4: string, arg5: string, arg6: string, arg7?: ((arg0: string) => void) | null, arg8?: (() => void) | null): void;
        static LogAppEvent(arg0: number, arg1: string, arg2?: Map<string, any> | NativeMap<string, any>): void;
    }
    class GoogleSDKTools extends Object {
        static readonly Instance: GoogleSDKTools;
        SignIn(): void;
    }
    class TSLocalNotificationExtension {
        static SendNotification(arg0: string, arg1: string, arg2: number): void;
        static SendRepeatsNotification(arg0: string, arg1: string, arg2: number, arg3: number): void;
        static CancelAllNewNotifications(): void;
        static GetLastNotificationData(): string;
        static GetLastNotification(): string;
        static GetNotificationEnabled(): boolean;
    }
    enum HapticTypes {
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        RigidImpact = 7,
        SoftImpact = 8,
        None = 9,
    }
    class TSHapticsExtension {
        static TriggerDefault(): void;
        static TriggerSelection(): void;
        static TriggerSuccess(): void;
        static TriggerWarning(): void;
        static TriggerFailure(): void;
        static TriggerLightImpact(): void;
        static TriggerMediumImpact(): void;
        static TriggerHeavyImpact(): void;
        static TriggerRigid(): void;
        static TriggerSoft(): void;
        static TriggerVibrate(): void;
        static ContinuousHaptic(arg0: number, arg1: number, arg2: number, arg3?: HapticTypes, arg4?: Behaviour, arg5?: boolean, arg6?: number, arg7?: boolean, arg8?: boolean): void;
        static StopContinuousHaptic(arg0?: boolean): void;
        static StopAllHaptics(arg0?: boolean): void;
    }
    class ZendeskComponent extends Object {
        constructor();
        static readonly Instance: ZendeskComponent;
        Initialize(): void;
        Start(): void;
        Update(): void;
        OnPause(arg0: boolean): void;
        static GetInstance(): ZendeskComponent;
        SetZendeskActive(arg0: boolean): void;
    }
    class TSDataRowAdapter extends Object {
        constructor(arg0: Array<any> | NativeList<any>);
        readonly RowDatas: Array<any>;
    }
    class TSConfigExtension {
        static GetDataRowByUniqueID(arg0: string, arg1: any): TSDataRowAdapter;
        static GetDataTableAll(arg0: string): NativeList<TSDataRowAdapter>;
        static GetDataRowsBySqlCondition(arg0: string, arg1: string): NativeList<TSDataRowAdapter>;
    }
    class StorageBase extends Object {
        readonly StorageKey: string;
        readonly IsUserDataModule: boolean;
        SendNotifyOnStorageContentChanged(): void;
        SerializeStorageData(): string;
        TrySerializeStorageData(arg0: Out<string>): boolean;
        Clear(): void;
    }
    class StorageVersionData extends StorageBase {
        constructor();
        static readonly StorageModukeKey: string;
        LocalStorageVersion: bigint;
        LocalLastSavedVersion: bigint;
        RemoteStorageVersion: bigint;
        LocalLastSaveTicks: bigint;
        RemoteLastSyncTicks: bigint;
        static readonly STORAGE_KEY: string;
    }
    class StorageAccountInfo extends StorageBase {
        constructor();
        static readonly StorageModukeKey: string;
        Uid: number;
        DevId: string | null;
        FbId: string | null;
        AppleID: string | null;
        DevModel: string | null;
        AppVersion: string | null;
        StorageVersion: number;
        StorageId: number;
        OtherData: string | null;
        InstallTime: number;
        OnlineDay: number;
        adChannel: string | null;
        adChannelID: string | null;
        adPlatform: string | null;
        fcmToken: string | null;
        appID: string | null;
        readonly UserServerIdentifilerDict: NativeMap<number, string | null>;
        userLoginChannel: string | null;
        lastOnLineTimetemp: number;
    }
    class StorageActivityInfo extends StorageBase {
        constructor();
        static readonly StorageModukeKey: string;
        readonly ActivityData: NativeMap<number, number>;
        JigsawIndex: number;
        JisawDailyTimes: number;
        readonly LimitGiftBuyList: NativeList<number>;
    }
    class StorageChatInfo extends StorageBase {
        constructor();
        static readonly StorageModukeKey: string;
        readonly ChatData: NativeMap<string, string | null>;
        readonly ContactList: NativeList<string | null>;
    }
    class StorageMapInfo extends StorageBase {
        constructor();
        static readonly StorageModukeKey: string;
        readonly RoomSkinData: NativeMap<number, bigint>;
        readonly MapObjList: NativeMap<string, number>;
        readonly MapObjTaskProc: NativeMap<string, number>;
        IsMapObjSplitSync: boolean;
    }
    class StorageTaskInfo extends StorageBase {
        constructor();
        static readonly StorageModukeKey: string;
        readonly data_TaskState: NativeMap<number, number>;
        readonly data_TaskProgress: NativeMap<number, number>;
        ChapterID: number;
        isAllDone: boolean;
        readonly curChapterDoneTaskIDs: NativeList<number>;
        readonly data_TaskLeftTime: NativeMap<number, bigint>;
    }
    class StorageUserInfo extends StorageBase {
        constructor();
        static readonly StorageModukeKey: string;
        HasSetDefault: boolean;
        NickName: string | null;
        Level: number;
        readonly EquipedGoodsIdList: NativeList<number>;
        readonly BrannockAlreadyGuideList: NativeList<number>;
        LifeRecoverTime: bigint;
        SoundBG: boolean;
        SoundEffect: boolean;
        ContinueFailedNum: number;
        readonly GotLevelFreePropAwardList: NativeList<number>;
        ReNameChanceLeft: number;
        IsDebug: boolean;
        SelectingHeroId: number;
        readonly GlobalCounter: NativeMap<number, number>;
        GetMailCount: number;
        GetHeadID: string | null;
        goodsVersion: bigint;
        readonly actorBubbleAppearCount: NativeMap<string, number>;
        readonly actorBubbleAppearLastTime: NativeMap<string, number>;
        Notice: boolean;
        levelPlayTimeScale: number;
        readonly ActivityTypeAndData: NativeMap<string, string | null>;
        readonly goodsCount: NativeMap<number, number>;
        NpcData: string | null;
        taskData: string | null;
        LoopActivityData: string | null;
        LevelIsDone: number;
        readonly BattlepassBoughtIds: NativeList<number>;
        readonly HelpLifeList: NativeList<string | null>;
        UnionId: string | null;
        NewTicketResetTicks: number;
        PayStage: number;
        NewUserLayer: number;
        MaxNewUserLayer: number;
        readonly ActivityTypeAndPayStage: NativeMap<string, string | null>;
        TownInfo: string | null;
        QuitAreaId: number;
        FullLifeTicks: number;
        PropTimeSpanInfo: string | null;
        readonly LimitOnceGoods: NativeMap<number, NativeList<number>>;
        BankcuptcySubsidyResetTick: number;
        BankruptcySubsidyReceivedNum: number;
        HandBookInfo: string | null;
        readonly HasPopBuildingDoneHouseId: NativeList<number>;
        TimeSignInfo: string | null;
        FiveMovesBannerInfo: string | null;
        TimeBonusInfo: string | null;
        ProductPushInfo: string | null;
        AdvancedCurrentLevel: number;
        AdvancedLevel: number;
        readonly AdvancedUseLevelList: NativeMap<number, number>;
        AdvancedLevelOpenShow: boolean;
        readonly LimitBuyTimes: NativeMap<number, number>;
        UserCampaign: number;
        LastPurcaseTimeStamp: number;
        Vibrations: boolean;
        readonly ActivityStartTime: NativeMap<number, number>;
        HasConvertActTime: boolean;
        HasPopTaskUi: number;
        FirstPlayWindSurfActID: number;
    }
    class StorageVisitInfo extends StorageBase {
        constructor();
        static readonly StorageModukeKey: string;
        NpcEduInfo: string | null;
        VisitTaskInfo: string | null;
        TodayVisitFinishedNpcIds: string | null;
        CalendarDateShowInfo: string | null;
    }
    class StorageComponent extends FrameworkComponent {
        static readonly storageKey: string;
        CustomeStorageModuleAssemblyName: string;
        LOCAL_SAVE_INTERVAL: number;
        GetstorageVersionData: StorageVersionData;
        readonly LocalVersion: bigint;
        readonly LocalLastSavedVersion: bigint;
        readonly RemoteVersion: bigint;
        InitializeUserStorage(arg0: number): void;
        GetStorageByStorageKey(arg0: string, arg1?: string): StorageBase;
        CoverData(arg0: StorageBase): void;
        Clear(): void;
        OverrideAccount(arg0: string, arg1: number): void;
        OnGetUidCoverLocalData(): void;
        CoveDataUseNewAccountId(arg0: number): void;
        ForceSave(): void;
        SaveDataToRemote(): void;
        SaveDataToLocalOnGetDataFromSer(): void;
        SetLocalVer(arg0: bigint | number): void;
        SetLocalVerToZero(): void;
        ReduceLocalVersionData(arg0: bigint | number): void;
    }
    class DataManager extends Behaviour {
        static readonly Instance: DataManager;
        readonly CUserInfo: C_UserInfo;
        readonly userInfo: UserInfo;
        readonly roomAwardInfo: RoomAwardInfo;
        readonly chapterAwardInfo: ChapterAwardInfo;
        lastDialogId: number;
        testList: NativeList<number>;
        isClick: boolean;
        SimulateChinScreen: boolean;
        isShowSkinShopMoneyRed: boolean;
    }
    class TSDataExtensions {
        static GetDataManger(): DataManager;
        static UserInfo(): C_UserInfo;
        static CheckCondition(arg0: number): boolean;
    }
    class PlayerPrefsComponent {
        static HasSetting(arg0: string): boolean;
        static RemoveSetting(arg0: string): boolean;
        static GetBool(arg0: string, arg1?: boolean): boolean;
        static SetBool(arg0: string, arg1: boolean): void;
        static GetInt(arg0: string, arg1?: number): number;
        static SetInt(arg0: string, arg1: number): void;
        static GetFloat(arg0: string, arg1?: number): number;
        static SetFloat(arg0: string, arg1: number): void;
        static GetString(arg0: string, arg1?: string): string;
        static SetString(arg0: string, arg1: string): void;
    }
    class AnimationCurveManager {
        static GetCurve(arg0: number): AnimationCurve;
        static GetUICurve(arg0: number): AnimationCurve;
        static AddCurveA(arg0: Partial<AnimationCurve>): void;
        static AddCurveB(arg0: Partial<AnimationCurve>): void;
        static AddCurveC(arg0: Partial<AnimationCurve>): void;
    }
    class TweenExtensions {
        static TweenPosition(arg0: Transform, arg1: Vector3, arg2: number, arg3?: (() => void) | null, arg4?: (() => void) | null, arg5?: number): void;
    }
    class PathTweenExtensions {
        static KeepRotaion(arg0: Tween): Tween;
    }
    class BrannockTween extends Behaviour {
        curveX: AnimationCurve;
        curveY: AnimationCurve;
        curveScale: AnimationCurve;
        look: Vector3;
        isLook: boolean;
        isLocal: boolean;
        duration: number;
        weight: number;
        isStart: boolean;
        speed: number;
        targetPos: Vector3;
        startPos: Vector3;
        offsetPos: Vector3;
        curTime: number;
        callback: (() => void);
        Play(arg0: Vector3, arg1: number, arg2: boolean, arg3?: (() => void) | null): void;
        PlayDefault(arg0: Vector3, arg1?: (() => void) | null): void;
        GetPos(): Vector3;
    }
    class GameUIComponent extends Object {
    }
    class TSUIComponentExtension {
        static readonly GAME_UICOMPONENT: number;
        static readonly GAME_BEHAVIOUR: number;
        static readonly GAME_SELECTABLE: number;
        static readonly GAME_UIROOT: number;
        static readonly GAME_TEXT: number;
        static readonly GAME_BUTTON: number;
        static readonly GAME_IMAGE: number;
        static readonly GAME_TEXTURE: number;
        static readonly GAME_INPUT: number;
        static readonly GAME_TOGGLE: number;
        static readonly GAME_SLIDER: number;
        static readonly GAME_TMP_TEXT: number;
        static readonly GAME_SCROLLRECT: number;
        static readonly GAME_SPINE: number;
        static readonly GAME_RECTMASK2D: number;
        static readonly GAME_ANIMATOR: number;
        static readonly GAME_TIMELINE: number;
        static readonly GAME_OUTLINE: number;
        static readonly GAME_SHADOW: number;
        static readonly GAME_PARTICLE: number;
        static readonly GAME_CANVAS_GROUP: number;
        static readonly GAME_ANIMATION: number;
        static readonly GAME_COLLECTION: number;
        static readonly GAME_PARTICLESYSTEM: number;
        static readonly GAME_SPRITERENDERER: number;
        static readonly GAME_LAYOUTGROUP: number;
        static readonly GAME_VH_LAYOUTGROUP: number;
        static readonly GAME_GRID_LAYOUTGROUP: number;
        static readonly GAME_CONTENTSIZEFITTER: number;
        static readonly GAME_SCROLLVIEW: number;
        static readonly GAME_TEXTMESHPRO: number;
        static Make(arg0: number, arg1: number, arg2: string): number;
        static Make(arg0: SceneObject, arg1: number, arg2: string): number;
        static MakeBySceneObjectId(arg0: number, arg1: number): number;
        static MakeChildByIndex(arg0: number, arg1: number, arg2: number, arg3: string): number;
        static GetGameUIComponentInChildren(arg0: number, arg1: number): number;
        static GetGameUIComponentInParent(arg0: number, arg1: number): number;
        static Destroy(arg0: number): void;
        static GetUIComponentSceneObject(arg0: number): SceneObject;
        static GetGameUIComponentOwnerId(arg0: number): number;
        static GetGameUIComponentTransformId(arg0: number): number;
        static GetUIComponentTypeByMediatorID(arg0: number): NativeClass;
        static Clone(arg0: number): number;
        static MakeCollectionItemTemplate(arg0: number, arg1: string): number;
        static SetParent(arg0: number, arg1: Transform, arg2?: boolean): void;
        static GetParent(arg0: number): Transform;
        static ChildCount(arg0: number): number;
        static SetSiblingIndex(arg0: number, arg1: number): void;
        static GetSiblingIndex(arg0: number): number;
        static GetChild(arg0: number, arg1: number): Transform;
        static SetChildren(arg0: number, arg1: boolean): void;
        static SetParentActive(arg0: number, arg1: boolean): void;
        static SetUINeverGray(arg0: number, arg1: boolean): void;
        static SetEnable(arg0: number, arg1: boolean): void;
        static GetEnable(arg0: number): boolean;
        static IsActiveAndEnabled(arg0: number): boolean;
        static SetInteractable(arg0: number, arg1: boolean): void;
        static GetInteractable(arg0: number): boolean;
        static GetUIDepth(arg0: number): number;
        static SetUIDepth(arg0: number, arg1: number): void;
        static GetOverrideSorting(arg0: number): boolean;
        static SetOverrideSorting(arg0: number, arg1: boolean): void;
        static GetWorldCamera(arg0: number): Camera;
        static SetWorldCamera(arg0: number, arg1: Camera): void;
        static SetDisplayGroupShowIndex(arg0: number, arg1: number): void;
        static SetDisplayGroupItemShowIndex(arg0: number, arg1: number): void;
        static SetTransformPropertyIndex(arg0: number, arg1: number): void;
        static Rect(arg0: number): Rect;
        static SetAnchorMin(arg0: number, arg1: number, arg2: number): void;
        static GetAnchorMin(arg0: number): Vector2;
        static SetAnchorMax(arg0: number, arg1: number, arg2: number): void;
        static GetAnchorMax(arg0: number): Vector2;
        static SetAnchoredPosition(arg0: number, arg1: number, arg2: number): void;
        static GetAnchoredPosition(arg0: number): Vector2;
        static SetSizeDelta(arg0: number, arg1: number, arg2: number): void;
        static GetSizeDelta(arg0: number): Vector2;
        static SetPivot(arg0: number, arg1: number, arg2: number): void;
        static GetPivot(arg0: number): Vector2;
        static SetAnchoredPosition3D(arg0: number, arg1: number, arg2: number, arg3: number): void;
        static GetAnchoredPosition3D(arg0: number): Vector3;
        static SetOffsetMin(arg0: number, arg1: number, arg2: number): void;
        static GetOffsetMin(arg0: number): Vector2;
        static SetOffsetMax(arg0: number, arg1: number, arg2: number): void;
        static GetOffsetMax(arg0: number): Vector2;
        static ForceRebuildLayoutImmediate(arg0: number): void;
        static SetLocalEulerAngles(arg0: number, arg1: number, arg2: number, arg3: number): void;
        static SetPositionAndRotation(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number): void;
        static SetText(arg0: number, arg1: string): void;
        static GetText(arg0: number): string;
        static GetPreferedWidth(arg0: number): number;
        static GetPreferedHeight(arg0: number): number;
        static SetTextColor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number): void;
        static SetTextColor(arg0: number, arg1: string): void;
        static GetColor(arg0: number): Color;
        static SetFrontSize(arg0: number, arg1: number): void;
        static GetFrontSize(arg0: number): number;
        static SetTextMaterial(arg0: number, arg1: string): void;
        static SetTextMaterial(arg0: number, arg1: Material): void;
        static SetTextWithEllipsis(arg0: number, arg1: string): void;
        static IsTextOutOfRange(arg0: number, arg1: string): boolean;
        static SetTextNumberChangeValue(arg0: number, arg1: string): void;
        static SetTextNumberChangeTo(arg0: number, arg1: number, arg2?: number, arg3?: number): void;
        static SetTextNumberChangeEndCallback(arg0: number, arg1: (() => void) | null): void;
        static TextStatusChange(arg0: number, arg1: number): void;
        static SetMeshText(arg0: number, arg1: string): void;
        static GetMeshText(arg0: number): string;
        static SetFillAmount(arg0: number, arg1: number): void;
        static GetFillAmount(arg0: number): number;
        static SetNativeSize(arg0: number): void;
        static SetImageType(arg0: number, arg1: number): void;
        static SetImageColor(arg0: number, arg1: number, arg2: number, arg3: number, arg4?: number): void;
        static SetImageColor(arg0: number, arg1: string): void;
        static GetImageColor(arg0: number): Color;
        static SetImageMaterial(arg0: number, arg1: string): void;
        static SetImageMaterial(arg0: number, arg1: Material): void;
        static SetScreenAdapt(arg0: number, arg1: number, arg2: number): void;
        static SetGray(arg0: number, arg1: boolean): void;
        static SetSprite(arg0: number, arg1: string, arg2?: (() => void) | null): void;
        static SetPopSolidColor(arg0: number): void;
        static SetSolidLerpFactor(arg0: number, arg1: number): void;
        static SetTexture(arg0: number, arg1: string, arg2?: (() => void) | null): void;
        static SetTextureNativeSize(arg0: number): void;
        static SetSpriteRendererSize(arg0: number, arg1: number, arg2: number): void;
        static GetSpriteRendererSize(arg0: number): Vector2;
        static SetSpriteRendererColor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number): void;
        static GetSpriteRendererColor(arg0: number): Color;
        static SetSpriteRendererSortingOrder(arg0: number, arg1: number): void;
        static GetSpriteRendererSortingOrder(arg0: number): number;
        static SetRenderSprite(arg0: number, arg1: string, arg2?: ((arg0: number) => void) | null): void;
        static SetAlpha(arg0: number, arg1: number): void;
        static GetAlpha(arg0: number): number;
        static SetOutlineEffectColor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number): void;
        static GetOutlineEffectColor(arg0: number): Color;
        static SetOutLineEffectColor(arg0: number, arg1: string): void;
        static SetShadowEffectColor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number): void;
        static GetShadowEffectColor(arg0: number): Color;
        static SetPadding(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number): void;
        static GetPadding(arg0: number): Vector4;
        static AddOnClickListener(arg0: number, arg1: ((arg0: number) => void) | null): void;
        static RemoveOnClickListener(arg0: number, arg1: ((arg0: number) => void) | null): void;
        static RemoveAllOnClickListener(arg0: number): void;
        static ButtonOnClickInvoke(arg0: number): void;
        static AddOnToggleValueChangedCallback(arg0: number, arg1: ((arg0: number, arg1: boolean) => void) | null): void;
        static RemoveOnToggleValueChangedCallback(arg0: number, arg1: ((arg0: number, arg1: boolean) => void) | null): void;
        static RemoveAllOnToggleValueChangedCallback(arg0: number): void;
        static IsToggleOn(arg0: number): boolean;
        static SetIsOnWithoutNotify(arg0: number, arg1: boolean): void;
        static AddOnTextChangedCallback(arg0: number, arg1: ((arg0: number, arg1: string) => void) | null): void;
        static RemoveOnTextChangedCallback(arg0: number, arg1: ((arg0: number, arg1: string) => void) | null): void;
        static AddOnEndEditCallBack(arg0: number, arg1: ((arg0: number, arg1: string) => void) | null): void;
        static RemoveOnEndEditCallBack(arg0: number, arg1: ((arg0: number, arg1: string) => void) | null): void;
        static RemoveAllInputEventListeners(arg0: number): void;
        static GetInputText(arg0: number): string;
        static SetInputText(arg0: number, arg1: string): void;
        static GetInputTextComponent(arg0: number): Text;
        static SetMaxValue(arg0: number, arg1: number): void;
        static GetMaxValue(arg0: number): number;
        static SetMinValue(arg0: number, arg1: number): void;
        static GetMinValue(arg0: number): number;
        static SetSliderValue(arg0: number, arg1: number): void;
        static GetSliderValue(arg0: number): number;
        static SetVerticalNormalizedPosition(arg0: number, arg1: number): void;
        static GetVerticalNormalizedPosition(arg0: number): number;
        static SetHorizontalNormalizedPosition(arg0: number, arg1: number): void;
        static GetHorizontalNormalizedPosition(arg0: number): number;
        static SetVertical(arg0: number, arg1: boolean): void;
        static GetVertical(arg0: number): boolean;
        static SetHorizontal(arg0: number, arg1: boolean): void;
        static GetHorizontal(arg0: number): boolean;
        static AddScrollRectValueChangedCallback(arg0: number, arg1: ((arg0: number, arg1: number, arg2: number) => void) | null): void;
        static RemoveScrollRectChangedCallback(arg0: number, arg1: ((arg0: number, arg1: number, arg2: number) => void) | null): void;
        static RemoveAllScrollRectChangedCallback(arg0: number): void;
        static AddUIDragEvent(arg0: number, arg1: ((arg0: number) => void) | null): void;
        static RemoveUIDragEvent(arg0: number): void;
        static RemoveUIDragBeginEvent(arg0: number): void;
        static RemoveUIDragEndEvent(arg0: number): void;
        static AddUIDragBeginEvent(arg0: number, arg1: ((arg0: number) => void) | null): void;
        static AddUIDragEndEvent(arg0: number, arg1: ((arg0: number) => void) | null): void;
        static GetLayoutChildAlignment(arg0: number): TextAnchor;
        static SetLayoutChildAlignment(arg0: number, arg1: TextAnchor): void;
        static SetLayoutPadding(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number): void;
        static GetLayoutPadding(arg0: number): Vector4;
        static SetLayoutSpacing(arg0: number, arg1: number): void;
        static GetLayoutSpacing(arg0: number): number;
        static SetChildForceExpandWidth(arg0: number, arg1: boolean): void;
        static GetChildForceExpandWidth(arg0: number): boolean;
        static SetChildForceExpandHeight(arg0: number, arg1: boolean): void;
        static GetChildForceExpandHeight(arg0: number): boolean;
        static SetChildControlWidth(arg0: number, arg1: boolean): void;
        static GetChildControlWidth(arg0: number): boolean;
        static SetChildControlHeight(arg0: number, arg1: boolean): void;
        static GetChildControlHeight(arg0: number): boolean;
        static SetGridLayoutSpacing(arg0: number, arg1: number, arg2: number): void;
        static GetGridLayoutSpacing(arg0: number): Vector2;
        static SetGridLayoutCellSize(arg0: number, arg1: number, arg2: number): void;
        static GetGridLayoutCellSize(arg0: number): Vector2;
        static SetLayoutConstraintCount(arg0: number, arg1: number): void;
        static GetLayoutConstraintCount(arg0: number): number;
        static PlayAnimation(arg0: number, arg1: string): void;
        static StopAnimation(arg0: number): void;
        static SetOnAnimationOverCallBack(arg0: number, arg1: ((arg0: number) => void) | null): void;
        static SetAnmationKeyFrameCallBack(arg0: number, arg1: ((arg0: number, arg1: number, arg2: string) => void) | null): void;
        static SetIngeger(arg0: number, arg1: string, arg2: number): void;
        static SetTrigger(arg0: number, arg1: string): void;
        static SetBool(arg0: number, arg1: string, arg2: boolean): void;
        static SetLayerWeight(arg0: number, arg1: number, arg2: number): void;
        static CrossFade(arg0: number, arg1: string, arg2: number): void;
        static PlayAnimator(arg0: number, arg1: string, arg2?: number, arg3?: number): void;
        static UpdateAnimator(arg0: number, arg1: number): void;
        static PlayCurrentAnimation(arg0: number): void;
        static SetOnAnimatorOverCallBack(arg0: number, arg1: ((arg0: number) => void) | null): void;
        static SetAnimatorKeyFrameCallBack(arg0: number, arg1: ((arg0: number, arg1: number, arg2: string) => void) | null): void;
        static PlayTimeLine(arg0: number): void;
        static GetState(arg0: number): number;
        static GetDuration(arg0: number): number;
        static GetTime(arg0: number): number;
        static SetTime(arg0: number, arg1: number): void;
        static SetSpeed(arg0: number, arg1: number, arg2?: number): void;
        static AddTimeLineStoppedCallback(arg0: number, arg1: ((arg0: number) => void) | null): void;
        static RemoveTimeLineStoppedCallback(arg0: number, arg1: ((arg0: number) => void) | null): void;
        static SetOnTimeLineOverCallBack(arg0: number, arg1: ((arg0: number) => void) | null): void;
        static SetTimeLineKeyFrameCallBack(arg0: number, arg1: ((arg0: number, arg1: number, arg2: string) => void) | null): void;
        static PlaySpineAnimation(arg0: number, arg1: string, arg2: boolean, arg3: ((arg0: number, arg1: string) => void) | null, arg4: boolean): void;
        static AddStart(arg0: number, arg1: ((arg0: number, arg1: string) => void) | null): void;
        static RemoveStart(arg0: number, arg1: ((arg0: number, arg1: string) => void) | null): void;
        static AddComplete(arg0: number, arg1: ((arg0: number, arg1: string) => void) | null): void;
        static RemoveComplete(arg0: number, arg1: ((arg0: number, arg1: string) => void) | null): void;
        static AddEvent(arg0: number, arg1: ((arg0: number, arg1: string, arg2: string) => void) | null): void;
        static RemoveEvent(arg0: number, arg1: ((arg0: number, arg1: string, arg2: string) => void) | null): void;
        static SetSkeletonGraphic(arg0: number, arg1: number, arg2: ((arg0: number) => void) | null): void;
        static SetSpineColor(arg0: number, arg1: string): void;
        static SetSpineColor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number): void;
        static LoadSkeletonDataAssetThenPlay(arg0: number, arg1: string, arg2: string, arg3: boolean, arg4: string): void;
        static SetAnimation(arg0: number, arg1: number, arg2: string, arg3: boolean): void;
        static SetEmptyAnimation(arg0: number, arg1: number, arg2: number): void;
        static GetCurrentAnimationName(arg0: number, arg1: number): string;
        static SetSkin(arg0: number, arg1: string): void;
        static InitialSkinName(arg0: number, arg1: string): void;
        static Initialize(arg0: number, arg1: boolean): void;
        static SetSpinNativeSize(arg0: number): void;
        static SetNullSkeletonDataAsset(arg0: number): void;
        static GetIsNullSkeletonDataAsset(arg0: number): boolean;
        static PlayParticle(arg0: number): void;
        static PlayUIParticle(arg0: number): void;
        static StopUIParticle(arg0: number): void;
        static ClearUIParticle(arg0: number): void;
        static PauseUIParticle(arg0: number): void;
        static TweenCanvasGroupFade(arg0: number, arg1: number, arg2: number, arg3: number, arg4: ((arg0: number) => void) | null, arg5: ((arg0: number) => void) | null, arg6: ((arg0: number, arg1: number) => void) | null, arg7?: Ease, arg8?: number): void;
        static StopTweenCanvasGroupFade(arg0: number, arg1?: boolean): void;
        static TweenImageFrade(arg0: number, arg1: number, arg2: number, arg3: number, arg4: ((arg0: number) => void) | null, arg5: ((arg0: number) => void) | null, arg6?: Ease, arg7?: number): void;
        static TweenImageFillAmount(arg0: number, arg1: number, arg2: number, arg3: number, arg4: ((arg0: number) => void) | null, arg5: ((arg0: number) => void) | null, arg6: ((arg0: number, arg1: number) => void) | null, arg7?: Ease, arg8?: number): void;
        static TweenSpriteRendererFade(arg0: number, arg1: number, arg2: number, arg3: ((arg0: number) => void) | null, arg4: ((arg0: number) => void) | null, arg5?: Ease, arg6?: number): void;
        static TweenReckMask2DPadding(arg0: number, arg1: number, arg2: number, arg3: number, arg4: ((arg0: number) => void) | null, arg5: ((arg0: number) => void) | null): void;
        static TweenHorizontalScrollRect(arg0: number, arg1: number, arg2: number, arg3: number, arg4: ((arg0: number) => void) | null, arg5: ((arg0: number) => void) | null, arg6?: Ease, arg7?: number): void;
        static TweenVertivalScrollRect(arg0: number, arg1: number, arg2: number, arg3: number, arg4: ((arg0: number) => void) | null, arg5: ((arg0: number) => void) | null, arg6?: Ease, arg7?: number): void;
        static TweenSliderValue(arg0: number, arg1: number, arg2: number, arg3: number, arg4: ((arg0: number, arg1: number) => void) | null, arg5: ((arg0: number, arg1: number) => void) | null, arg6?: number, arg7?: Ease): void;
        static TweenTxtNumberJump(arg0: number, arg1: number, arg2: number, arg3: number, arg4: ((arg0: number) => void) | null, arg5: ((arg0: number) => void) | null, arg6?: Ease, arg7?: number): void;
        static TweenTxtNumberJumpFormat(arg0: number, arg1: number, arg2: number, arg3: number, arg4: string, arg5: ((arg0: number) => void) | null, arg6: ((arg0: number) => void) | null, arg7?: Ease, arg8?: number): void;
        static TweenAmation(arg0: number, arg1: number, arg2: string, arg3: ((arg0: number) => void) | null): void;
        static HasAnimationPlaying(arg0: number): boolean;
        static DOComplete(arg0: number): void;
    }
    class GameBehaviour extends GameUIComponent {
    }
    class GameSelectable extends GameBehaviour {
    }
    class GameUIRoot extends GameUIComponent {
    }
    class GameText extends GameBehaviour {
    }
    class GameButton extends GameSelectable {
    }
    class GameImage extends GameBehaviour {
    }
    class GameTexture extends GameBehaviour {
    }
    class GameInput extends GameSelectable {
    }
    class GameToggle extends GameSelectable {
    }
    class GameSlider extends GameSelectable {
    }
    class GameMeshText extends GameBehaviour {
    }
    class GameScrollRect extends GameBehaviour {
    }
    class GameSpineAnimation extends GameBehaviour {
    }
    class GameRectMask2D extends GameBehaviour {
    }
    class GameAnimator extends GameBehaviour {
    }
    class GameTimeLine extends GameBehaviour {
    }
    class GameOutline extends GameBehaviour {
    }
    class GameShadow extends GameBehaviour {
    }
    class GameUIParticle extends GameUIComponent {
    }
    class GameCanvasGroup extends GameBehaviour {
    }
    class GameAnimation extends GameUIComponent {
    }
    class GameUICollection extends GameUIComponent {
    }
    class GameParticleSystem extends GameUIComponent {
    }
    class GameSpriteRenderer extends GameBehaviour {
    }
    class GameLayoutGroup extends GameBehaviour {
    }
    class GameVHLayoutGroup extends GameLayoutGroup {
    }
    class GameGridLayoutGroup extends GameLayoutGroup {
    }
    class GameContentSizeFitter extends GameBehaviour {
    }
    class Int4 extends Object {
        constructor(arg0: number, arg1: number, arg2: number, arg3: number);
        constructor(arg0: number, arg1: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
    }
    class Int5 extends Object {
        constructor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
        field5: number;
    }
    class Int6 extends Object {
        constructor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
        field5: number;
        field6: number;
    }
    class Int7 extends Object {
        constructor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
        field5: number;
        field6: number;
        field7: number;
    }
    class Float2 extends Object {
        constructor(arg0: number, arg1: number);
        field1: number;
        field2: number;
    }
    class Float3 extends Object {
        constructor(arg0: number, arg1: number, arg2: number);
        field1: number;
        field2: number;
        field3: number;
    }
    class Float4 extends Object {
        constructor(arg0: number, arg1: number, arg2: number, arg3: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
    }
    class Float5 extends Object {
        constructor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
        field5: number;
    }
    class Float6 extends Object {
        constructor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
        field5: number;
        field6: number;
    }
    class Float7 extends Object {
        constructor(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
        field5: number;
        field6: number;
        field7: number;
    }
    class TSUIExtensions {
        static materials: NativeMap<string, Material>;
        static SetSprite(arg0: Image, arg1: string, arg2?: (() => void) | null): void;
        static SetSprite(arg0: SpriteRenderer, arg1: string, arg2?: (() => void) | null): void;
        static SetRenderSprite(arg0: SpriteRenderer, arg1: string, arg2?: (() => void) | null): void;
        static SetRawImageTexture(arg0: RawImage, arg1: string, arg2?: (() => void) | null): void;
        static SetSp(arg0: Image, arg1: Sprite): void;
        static SetUrlSprite(arg0: Image, arg1: string, arg2?: ((arg0: boolean) => void) | null): void;
        static SetUiMaterial(arg0: SceneObject, arg1: string, arg2?: (() => void) | null): void;
        static OpenUI(arg0: string): void;
        static SetParticleSystemRender(arg0: Transform, arg1: number): void;
        static RaycastPointScreenSceneObject(arg0: Camera, arg1: string, arg2: Out<Vector3>): SceneObject;
        static LoadSkeletonDataAssetThenPlay(arg0: SkeletonGraphic, arg1: string, arg2: string, arg3: boolean, arg4: string): void;
        static SetParticleEmData(arg0: ParticleSystem): void;
        static shakeTween: Tween;
        static TweenFloat(arg0: number, arg1: number, arg2: number, arg3: ((arg0: number) => void) | null, arg4: ((arg0: number) => void) | null, arg5: ((arg0: number) => void) | null, arg6?: Ease, arg7?: number): void;
        static DoShakePosition(arg0: Transform, arg1: number, arg2: number, arg3?: number, arg4?: number, arg5?: number, arg6?: number, arg7?: Ease): void;
        static FadeSkeletonGraphic(arg0: SkeletonAnimation, arg1: Color, arg2: number, arg3?: (() => void) | null): void;
        static FadeSkeletonGraphicImmediately(arg0: SkeletonAnimation, arg1: Color): void;
        static FadeSpriteImmediately(arg0: BrannockRenderLayerComponent, arg1: Color): void;
        static FadeUIWidgetGraphic(arg0: SceneObject, arg1: Color, arg2: number, arg3: boolean, arg4?: (() => void) | null): void;
        static ResetUIWidgetGraphic(): void;
    }
    class Tween extends Object {
        IsActive(): boolean;
        IsPlaying(): boolean;
        Kill(arg0?: boolean): void;
    }
    class OnAnimationClipOverCallBack extends Behaviour {
        callback: (() => void);
        keyFrameCallBack: ((arg0: AnimationEvent) => void);
        SetOnAnimationOverCallBack(arg0: (() => void) | null): void;
        SetKeyFrameCallBack(arg0: ((arg0: AnimationEvent) => void) | null): void;
        OnAnimationOverCallBack(): void;
        OnKeyFrameCallBack(arg0: Partial<AnimationEvent>): void;
        OnVibration(): void;
    }
    class BrannockRenderLayerComponent extends Behaviour {
        SpriteRenderers: NativeList<SpriteRenderer>;
        spOriLayers: NativeList<number>;
        Renderers: NativeList<Renderer>;
        renOriLayers: NativeList<number>;
        ParticleSystemRenderers: NativeList<ParticleSystemRenderer>;
        psrOriLayers: NativeList<number>;
        TrailRenderers: NativeList<TrailRenderer>;
        TrailOriLayers: NativeList<number>;
        TextRenderers: NativeList<WorldText>;
        TxtOriLayers: NativeList<number>;
        SpriteMaskRenderers: NativeList<SpriteMask>;
        SpriteMaskFontLayer: NativeList<number>;
        SpriteMaskBackLayer: NativeList<number>;
        sprites: Array<Sprite>;
        SaveRenderer(arg0: number): void;
        SaveSpriteRenderer(arg0: number): void;
        SaveRenderers(arg0: number): void;
        SaveParticleRenderer(arg0: number): void;
        SaveTrailRenderer(arg0: number): void;
        SaveTextRenderer(arg0: number): void;
        SaveSpriteMaskFontRenderer(arg0: number): void;
        SetSpriteRenderQueue(arg0: number): void;
        SetRendersQueue(arg0: number): void;
        SetParticleSystemRendererQueue(arg0: number): void;
        SetTrailRendererQueue(arg0: number): void;
        SetMeshTextRendererQueue(arg0: number): void;
        SetSpriteMaskFontRenderQueue(arg0: number): void;
        SetRenderQueue(arg0: number): void;
        SetSpriteRenderColor(arg0: Color): void;
        SetSprite(arg0: number): void;
    }
    class ClickPassEvent extends Behaviour {
        enabled: boolean;
        OnPointerClick(arg0: Partial<PointerEvent>): void;
    }
    class EnhanceCircleItem extends Behaviour {
        OriginalSiblingIndex: number;
        RealIndex: number;
        CenterOffSet: number;
        readonly OriLocalPosition: Vector3;
        UpdateScrollViewItems(arg0: number, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number): void;
        SetItemDepth(arg0: number, arg1: number, arg2: number): void;
        SetSelectState(arg0: boolean): void;
    }
    class EnhanceCircleScrollView extends Behaviour {
        scaleCurve: AnimationCurve;
        positionXCurve: AnimationCurve;
        positionYCurve: AnimationCurve;
        depthCurve: AnimationCurve;
        listEnhanceItems: NativeList<EnhanceCircleItem>;
        startCenterIndex: number;
        editorUICenterIndex: number;
        lerpDuration: number;
        scrollFactor: number;
        enableLerpTween: boolean;
        clampScroll: boolean;
        dragByScroll: boolean;
        tweenOverCallBack: ((arg0: number) => void);
        scrollBeginDragCall: (() => void);
        CurHorizontalValue: number;
        InitData(arg0: number, arg1?: ((arg0: number) => void) | null, arg2?: (() => void) | null): void;
        UpdateEnhanceScrollView(arg0: number): void;
        SetHorizontalTargetItemIndex(arg0: EnhanceCircleItem): void;
        GetCurSelectingItem(): EnhanceCircleItem;
        OnBtnRightClick(): void;
        OnBtnLeftClick(): void;
        OnDragEnhanceViewBegin(arg0: Vector2): void;
        OnDragEnhanceViewMove(arg0: Vector2): void;
        OnDragEnhanceViewEnd(): void;
        DisableLerpTween(): void;
        static SortPosition(arg0: EnhanceCircleItem, arg1: EnhanceCircleItem): number;
    }
    class EmojiText extends Text {
        text: string;
        UseTextColor: boolean;
        readonly RealText: string;
    }
    class RectMask extends Graphic {
        IsRaycast: boolean;
        SetTarget(arg0: RectTransform): void;
        IsRaycastLocationValid(arg0: Vector2, arg1: Camera): boolean;
    }
    class PathMapper {
        static getRoomPhotoByName(arg0: string | null): string;
        static getTaskIconByName(arg0: string | null): string;
        static getPhotoIconByName(arg0: string | null): string;
        static getPhotoSpineByName(arg0: string | null): string;
        static getStoryBackgroundByName(arg0: string | null): string;
        static getNPCIconByID(arg0: string | null): string;
        static getSkinIconByName(arg0: string | null): string;
        static getHeroineHeadSpinePath(arg0: string | null): string;
        static getRolePosterSpineByID(arg0: string | null, arg1: number): string;
        static getRolePosterPicByID(arg0: string | null, arg1: number): string;
        static getActivityPosterSpineByName(arg0: string | null): string;
        static getActivityPosterPicByName(arg0: string | null): string;
        static getCharacterRolePicByID(arg0: string | null): string;
        static getSuitRoomIcon(arg0: string | null, arg1: string | null): string;
        static getSuitIcon(arg0: string | null): string;
        static getMonopolyIcon(arg0: string | null): string;
        static getDailySignIcon(arg0: string | null): string;
        static getGiftBoxIcon(arg0: string | null): string;
    }
    class UIModuleEnum {
        static AnimTip: string;
        static readonly UILOADING: string;
        static readonly CommonPlay: string;
        static readonly DailyPuzzlePlay: string;
        static readonly UIGuide: string;
        static readonly UINotEnoughVotingTimesTips: string;
        static readonly UITask: string;
        static readonly UITaskTip: string;
        static readonly UITaskLeftTimeBubble: string;
        static readonly UISubFurnitureMapShow: string;
        static readonly UISubSuitsPackage: string;
        static readonly UIStoryPrelusion: string;
        static readonly UIStoryDetail: string;
        static readonly UIStoryActivityDetail: string;
        static readonly UIStoryChapterPanel: string;
        static readonly UIStoryChapterPanel_New: string;
        static readonly UICheckInTurntable: string;
        static readonly UIShop: string;
        static readonly UIExchangeVioletStar: string;
        static readonly UISaveMoneyCard: string;
        static readonly UITipActivity_SaveCard: string;
        static readonly UISkinShop: string;
        static readonly UISkinShop_New: string;
        static readonly UISkinShopSuit: string;
        static readonly UISkinShopSuitDetail: string;
        static readonly UIDailySign: string;
        static readonly UIABDownload: string;
        static readonly UIPiggyBank: string;
        static readonly UIGetPiggyBankCoin: string;
        static readonly UITopBar: string;
        static readonly UIDress: string;
        static readonly UIDressConfirmBuy: string;
        static readonly UIStoryDress: string;
        static readonly UISlotMachines: string;
        static readonly UIMysteriousPackage: string;
        static readonly UITournamentRewardShow: string;
        static readonly UITournamentHonorPoint: string;
        static readonly UITournamentRank: string;
        static readonly UITournamentRankShow: string;
        static readonly UITournamentRecord: string;
        static readonly UITournamentGetReward: string;
        static readonly UITournamentExchange: string;
        static readonly UIFoodDetail: string;
        static readonly UILimitGiftList: string;
        static readonly UIMonopolyShop: string;
        static readonly UIExchangeDices: string;
        static readonly UIMonopolyProp: string;
        static readonly UIMonopolyWatchAds: string;
        static readonly UIMonopolyLuckyWheel: string;
        static readonly UIMonopolyBigWin: string;
        static readonly UIMonopolyDiscountGift: string;
        static readonly UIMonopolyChallenge: string;
        static readonly UIMonopolyDoubleReward: string;
        static readonly UIMonopolyGetReward: string;
        static readonly UIExchangeRenovation: string;
        static readonly UIRenovationMasterSetSkin: string;
        static readonly UIExchangeWishingCOINS: string;
        static readonly UIWishingTreeMission: string;
        static readonly UITip: string;
        static readonly UIConfirmTips: string;
        static readonly UISelectGameData: string;
        static readonly UIEmptyCurrencyTips: string;
        static readonly UICurrencyTips: string;
        static readonly UINotEnoughCurrencyTips: string;
        static readonly UIGetReward: string;
        static readonly UIGetRewardWithBox: string;
        static readonly UIFacebookTips: string;
        static readonly UIAppleTips: string;
        static readonly UIRateTips: string;
        static readonly UIRateBackTips: string;
        static readonly UIGainNewFurniture: string;
        static readonly UIConfirmBuy: string;
        static readonly UIConfirmExitLevelTip: string;
        static readonly UIGameFailed: string;
        static readonly UILimitTip: string;
        static readonly UIConfirmUpStepFailedTips: string;
        static readonly UIFuncUnlockTip: string;
        static readonly UIBuyAdTip: string;
        static readonly UIConfirmTourTicketBuy: string;
        static readonly UIConfirmRemoveOutfit: string;
        static readonly UIGameLoading: string;
        static readonly UIGameLogin: string;
        static readonly UIMainGameView: string;
        static readonly UITown: string;
        static readonly UIDialog: string;
        static readonly UIVideoChat: string;
        static readonly UIBlackBar: string;
        static readonly UISetSkin: string;
        static readonly UISetName: string;
        static readonly UIActivityEntry: string;
        static readonly UILockRoom: string;
        static readonly UILockRoomPackage: string;
        static readonly UIChoice: string;
        static readonly UIActivityPlay: string;
        static readonly UILimitGiftHalloween: string;
        static readonly UIPaidCutScene: string;
        static readonly UIGameWin: string;
        static readonly UIGameWinNew: string;
        static readonly UIPlayGameSetting: string;
        static readonly UIDailyPuzzleWin: string;
        static readonly UIDictionarys: string;
        static readonly UIExtraWord: string;
        static readonly UIGamePlayHelp: string;
        static readonly UIDailyPuzzleCalendar: string;
        static readonly UIDailyChallengePanel: string;
        static readonly UIUnlockLevelAdSkill: string;
        static readonly UIShowExtraWordAward: string;
        static readonly UILevelHardTip: string;
        static readonly UIEnterLevelTip: string;
        static readonly UILevelBuff: string;
        static readonly RoleSetting: string;
        static readonly UIUpStepPlay: string;
        static readonly UITipActivity: string;
        static readonly UIFreeze: string;
        static readonly UIExchangeOrnament: string;
        static readonly UINpcInfoShow: string;
        static readonly UIReceiveNewMail: string;
        static readonly UIMailDetail: string;
        static readonly UIMainGameSetting: string;
        static readonly UIPopPhoto: string;
        static readonly UIFinishRoom: string;
        static readonly UIReward: string;
        static readonly UIInterlude: string;
        static readonly UIConfirmPurchaseSkin: string;
        static readonly UICommonTipWithTitle: string;
        static readonly UIAssetUpdate: string;
        static readonly UIHelpTip: string;
        static readonly UILimitGift: string;
        static readonly UIFinishTask: string;
        static readonly UINewDay: string;
        static readonly UIBubble: string;
        static readonly UISetSkinBubble: string;
        static readonly UIMapSetSkin: string;
        static readonly UIUnlockTip: string;
        static readonly UIUnlockEffect: string;
        static readonly UIDailyNews: string;
        static readonly UITurntable: string;
        static readonly UIWatchAds: string;
        static readonly UIAnnouncement: string;
        static readonly UICollectionDisplay: string;
        static readonly UIFurnitureSuits: string;
        static readonly UIFbFans: string;
        static readonly UIPreciousAds: string;
        static readonly UIBindFaceBook: string;
        static readonly UILocalNotification: string;
        static readonly UIAvatar: string;
        static readonly UISetAvatar: string;
        static readonly UIHalloweenMapImage: string;
        static readonly UIPaidCutsceneMapImage: string;
        static readonly UITheme: string;
        static readonly UIBuyBattlePass: string;
        static readonly UIShowSuitPanel: string;
        static readonly UIPreviewFurniture: string;
        static readonly UIMailList: string;
        static readonly UIMailListNew: string;
        static readonly UIAvatarPreview: string;
        static readonly UIAllActivities: string;
        static readonly UISkinShopItemLockTip: string;
        static readonly UIMagicActivity: string;
        static readonly UIPrivacyTip: string;
        static readonly UIConfirmExchangeTip: string;
        static readonly UISpaciousMainCollectPlay: string;
        static readonly UIAdsLovePackage: string;
    }
    class BigChangeColorComponent extends Behaviour {
        SleSkeletonAnimation: SkeletonAnimation;
        Init(arg0: number, arg1: string): void;
        InitColor(arg0: string): void;
        ChangeColor(arg0: string): void;
        GetIndex(arg0: number): number;
        Broken(arg0: number): void;
    }
    class BubbleTool extends Object {
        static readonly Instance: BubbleTool;
        SignIn(arg0: number, arg1: Transform): void;
        SetBubbleOnInsideCamera(arg0: number, arg1: Transform): void;
        GetWorldPos(arg0: number): Vector3;
    }
    class BubbleItem extends Behaviour {
        Close(): void;
    }
    class BubbleItemCtrl extends Behaviour {
        static Init(arg0: SceneObject, arg1: Transform, arg2: string, arg3: string): void;
        static ShowUIBubbleDialog(arg0: string, arg1: string): void;
        static ClossItem(arg0: BubbleItem): void;
        static DestoryAllItem(): void;
    }
    enum AnimationCurveType {
        None = 0,
        Normal = 1,
    }
    class BezierTools extends Object {
        static PlayBezier(arg0: SceneObject, arg1: Vector3, arg2: Vector3, arg3: number, arg4: number, arg5: AnimationCurveType, arg6: any, arg7: (() => void) | null): void;
        static PlayBezier(arg0: SceneObject, arg1: Vector3, arg2: Vector3, arg3: Vector3, arg4: number, arg5: number, arg6: Partial<AnimationCurve>, arg7: (() => void) | null): void;
        static LogTest(): boolean;
    }
    class FlyItem extends Behaviour {
        Fly(arg0: any, arg1: Vector3, arg2: Transform, arg3: number, arg4: number, arg5: number, arg6: number, arg7?: (() => void) | null, arg8?: boolean): void;
        static FlySkins(arg0: Array<SceneObject> | NativeList<SceneObject>, arg1: Transform, arg2: number, arg3: number, arg4: number, arg5: (() => void) | null): void;
    }
    enum CutsceneState {
        Inactive = 0,
        Playing = 1,
        PreviewPlaying = 2,
        Scrubbing = 3,
        Paused = 4,
    }
    class Cutscene extends Behaviour {
        Duration: number;
        RunningTime: number;
        readonly State: CutsceneState;
        IsSkippable: boolean;
        IsLooping: boolean;
        CanOptimize: boolean;
        IsClickedSkipDialog: boolean;
        isCloned: boolean;
        readonly filterMapActors: Array<string>;
        Play(): void;
        Play(arg0: boolean): void;
        Pause(): void;
        Stop(): void;
        Skip(): void;
        SetRunningTime(arg0: number): void;
    }
    enum SoundGroupType {
        UISound = 0,
        Music = 1,
    }
    class SoundParameter extends Object {
        constructor(arg0: string, arg1: boolean);
        readonly Id: string;
        readonly SoundAssetName: string;
        SerialId: number;
        SoundGroupName: string;
        PlaySoundParams: PlaySoundParams;
    }
    class TSSoundExtensions extends Object {
        constructor();
        static readonly rootPath: string;
        static readonly SoundsDic: NativeMap<string, SoundParameter>;
        static PlayUISound(arg0: string, arg1?: boolean): void;
        static PlayMusicSound(arg0: string, arg1?: boolean): void;
        static StopSound(arg0: string): void;
        PauseSound(arg0: string): void;
        static Add2SoundsDic(arg0: string, arg1: SoundParameter): void;
        static Del2SoundsDic(arg0: string): void;
    }
    enum EAvatarPolyType {
        E_AVATAR_TYPE_LOW = 0,
        E_AVATAR_TYPE_HIGH = 1,
    }
    class AvatarData extends Object {
        constructor();
        m_AvatarConfigID: number;
    }
    class AvatarSystem extends Object {
        AvatarSystemActorId: string;
        readonly CurrentAvatarIdSet: Array<number> | null;
    }
    class Actor extends Object {
        readonly ActorObject: SceneObject;
        readonly ActorAvatarSystem: AvatarSystem;
        Destroy(): void;
        PlayAnimation(arg0: string, arg1: number): void;
        PlayDefaultAnimation(): void;
        SetCurrentAnimationToEnd(): void;
        SetAnimationControllerActive(arg0: boolean): void;
    }
    class SceneActor extends Actor {
        constructor(arg0: SceneObject);
        static SyncSceneActor(): void;
        static HideActorPartsForSceneActor(): SceneActor;
        RefreshSceneActorRenderQueue(): void;
    }
    class RoleController extends Object {
        constructor(arg0: Transform, arg1: Transform, arg2: Transform, arg3: number, arg4: ((arg0: string) => void) | null, arg5: (() => void) | null);
        static readonly ChangeDurationTime: number;
        Animating: boolean;
        HasRole(): boolean;
        Speak(arg0: DialogData, arg1?: DialogData, arg2?: (() => void) | null): void;
        Out(arg0?: (() => void) | null): void;
        Active(arg0?: (() => void) | null): void;
        UnActive(): void;
        Reset(): void;
        Unload(): void;
    }
    class ConfMapObj extends Object {
        readonly id: string;
        readonly SkinId: number;
        readonly PostObjId: string;
        readonly District: string;
        readonly ShakeStrength: number;
        readonly TaskIds: Array<number>;
        readonly SkinType: string;
        readonly AreaID: number;
        readonly bubblePos: Array<number>;
    }
    class MapConfig extends Object {
        static readonly instance: MapConfig;
        mapSkinToObjs: NativeMap<number, NativeList<string>>;
        mapTaskToObjs: NativeMap<number, NativeList<string>>;
        mapPostObjsDic: NativeMap<string, string>;
        DicSkin: NativeMap<number, NativeList<number>>;
        Init(): void;
        GetSkinIdxList(arg0: number): NativeList<number>;
        GetSkinTotalCount(arg0: number): number;
        GetObjectByObjectKey(arg0: string): ConfMapObj;
        GetSkinByObjectKey(arg0: string): number;
        GetObjsBySkinId(arg0: number): NativeList<string>;
        GetPreviousMapObjKey(arg0: string): string | null;
        GetTaskRelateMapObjIDs(arg0: number): NativeList<string>;
        GetRoomBySkinId(arg0: number): string;
        GetRoomByObjId(arg0: string): string;
        GetAreaNameByRoomName(arg0: string): string | null;
        GetTaskWorldPos(arg0: number): Vector3;
        GetAllMapSkinID_BindSkinsIDDic(): NativeMap<number, Array<number>>;
        GetBindSkinsIDBySkinID(arg0: number): NativeList<number>;
    }
    class MapConst {
        static readonly OrchelMapPath: string;
        static readonly MapRootPath: string;
        static readonly MapDefaultRoot: string;
        static readonly MapActorPath: string;
        static readonly MapObjectPath: string;
        static readonly MapCutscenePath: string;
        static getMapRootPath(arg0: string): string;
        static getMapPath(arg0: string): string;
        static getActorPath(arg0: string): string;
        static getActorDirectoryPath(arg0: string): string;
        static getCutscenePath(arg0: string): string;
        static getPayTaskChapter(arg0: string): string;
        static getCutscenePathNew(arg0: string): string;
    }
    class MapManager {
        static MapInfo: StorageMapInfo;
        static StorageComponent: StorageComponent;
        static InitData(): void;
        static CheckIsUnlock(): void;
        static ResetFuShuMapSkin(): void;
        static OnTaskConfirmOverCallBack(arg0: number): void;
        static OnTaskConfirmOverCallBack(arg0: string): void;
        static HaveMapObj(arg0: string): boolean;
        static UnlockMapObj(arg0: string): void;
        static RemoveMapObj(arg0: string): void;
        static LockMapObjByTaskID(arg0: Array<number> | NativeList<number>): void;
        static CheckPostObjUnlock(arg0: string): boolean;
        static GetSkinIndex(arg0: number): number;
        static GetSkinIndex(arg0: string): number;
        static GetPreviousObjSelectingSkinIndex(arg0: number): number;
        static CanSelectSkin(arg0: number): boolean;
        static ChangeSkinIndex(arg0: number, arg1: number): void;
        static ChangeSkinIndex(arg0: string, arg1: number): void;
        static GetSkinUnlockData(arg0: string): number;
        static CheckSkinUnlock(arg0: number, arg1: number): boolean;
        static UnlockSkin(arg0: number, arg1: number): void;
        static UnlockSkin(arg0: string, arg1: number): void;
        static SycnPreviousAdSkinState(arg0: string): void;
        static viewRoot: MapViewRoot;
        static readonly isInMap: boolean;
        static IsMapLoadDone: boolean;
        static IsInViewModel: boolean;
        static DontResetSkinObjs: Array<string> | null;
        static readonly LongPressProBar: LongPressProBar;
        static EntryMap(arg0: MapViewRoot): void;
        static SetOnMapAndActorLoadDone(arg0: (() => void) | null): void;
        static ExitMap(arg0?: boolean): void;
        static ExitMapWithDelay(): void;
        static clearMainActor(): void;
        static OnGetTaskData(): void;
        static RefreshAllMapObj(): void;
        static ShowActivityEntryByActivityType(arg0: ActivityId): void;
        static HideActivityEntryByActivityType(arg0: ActivityId): void;
        static RefreshActivityEntryByActivityType(arg0: ActivityId): void;
        static DynamicMapIsInit(arg0: ActivityId): boolean;
        static ShowLockRoom(): void;
        static HideLockRoom(): void;
        static showHalloweenMask(arg0: boolean): void;
        static TrySyncSplitMapObjs(): void;
        static readonly mapCamera: Camera;
        static readonly camSize: number;
        static readonly camPos: Vector3;
        static readonly camLocalPos: Vector3;
        static camControl: boolean;
        static Zooming: number;
        static camLock: boolean;
        static CameraTargetSize: number;
        static LookAtPos(arg0: number, arg1: number, arg2: number, arg3: number): void;
        static LookAtPosLockY(arg0: number, arg1: number, arg2: number, arg3: number): void;
        static SetLookLocalPos(arg0: number, arg1: number, arg2: number, arg3: number): void;
        static SetCamSize(arg0: number, arg1: number): void;
        static LookSkin(arg0: number): void;
        static LookSkin(arg0: Partial<Triangle>): void;
        static LookSkin(arg0: number, arg1: number): void;
        static IsVisibleInMapCamera(arg0: number, arg1: number, arg2: number, arg3: number): boolean;
        static GetMapScale(): number;
        static GetBigMapRoomPosition(arg0: number): Vector3;
        static SetSkin(arg0: number, arg1?: (() => void) | null): void;
        static SetSkin(arg0: number, arg1: number, arg2?: (() => void) | null): void;
        static SetSkin(arg0: Partial<Triangle>): void;
        static SetObjSkin(arg0: string, arg1: number, arg2?: (() => void) | null): void;
        static SetSkin2Fade(arg0: number, arg1: number, arg2: number): void;
        static TestSetObjSkin(arg0: string, arg1: number, arg2: number): void;
        static PreviewSkin(arg0: number, arg1: number): void;
        static PlaySkinAnim(arg0: number, arg1: string): number;
        static PlayObjAnim(arg0: string, arg1: string): number;
        static SetMapObjectActive(arg0: string, arg1: Array<string> | NativeList<string>, arg2: boolean): void;
        static GetObjIds(arg0: number): NativeList<string>;
        static GetMapObjPosBaseTaskID(arg0: number): NativeList<Vector3>;
        static GetPosBaseObjId(arg0: number, arg1: string): Vector3;
        static prepareCast(arg0: Cutscene, arg1: boolean, arg2?: any, arg3?: any): void;
        static CutsceneStart(arg0: Cutscene, arg1: boolean): void;
        static CutsceneEnd(arg0: Cutscene, arg1: boolean): void;
        static CheckLoadActor(arg0: boolean): void;
        static LoadActorSyc(arg0: boolean): void;
        static RefreshMapHeroActor(arg0: string, arg1: string): void;
        static SetActorShowOrHide(arg0: string, arg1: boolean): void;
        static GetActor(arg0: string): Transform;
        static GetActorHead(arg0: string): Transform;
        static ChangeModel(arg0: string, arg1: string, arg2?: ((arg0: boolean) => void) | null): void;
        static ChangeModelAndSetReadyState(arg0: string, arg1: string): void;
        static UnloadActor(arg0: string): void;
        static UnLoadAllActor(): void;
        static SetAllActorObjState(arg0: boolean): void;
        static makeActorSpeakAtPos(arg0: string, arg1: Vector3, arg2: Vector3, arg3?: string | null): void;
        static makeActorWander(arg0: string): void;
        static ShowAllActors(arg0: boolean): void;
        static ShowActorBubble(arg0: string, arg1: string): void;
        static PlayActorAnim(arg0: string, arg1: string, arg2?: number, arg3?: number): void;
        static PlayActorParticle(arg0: string): void;
        static MakeActorLookAtScreen(arg0: string): void;
        static PauseActorRandomCutscene(arg0: string, arg1: boolean): void;
        static SetActorAgentState(arg0: string, arg1: boolean): void;
    }
    class AreaManager extends Object {
        static readonly Instance: AreaManager;
        currentAreaID: number;
        currentRootName: string;
        BigMapRoot: string;
        EnguneHouse: string;
        VoraHouse: string;
        BigMapRootTest: string;
        readonly currentArea: NativeList<number>;
        init(): void;
        refreshActiveState(): void;
        SetAreaDataBySceneName(arg0: string): void;
        readonly isSwitching: boolean;
        readonly hasAreaOP: boolean;
        excuteAreaOP(): void;
    }
    class MapViewConfig extends Behaviour {
        camRange: Rect;
        camBorder: Rect;
        camPos: Vector3;
        camRotation: Vector3;
        camSize: number;
        dragSpeed: number;
        zoomRange: Vector2;
        zoomBorder: Vector2;
        customCamera: Camera;
        customTarget: Transform;
    }
    class MapCamera extends Behaviour {
        camera: Camera;
        target: Transform;
        m_MapRoot: SceneObject;
        camRange: Rect;
        camBorder: Rect;
        ZoomRang: Vector2;
        ZoomBorder: Vector2;
        Zooming: number;
        canControl: boolean;
        EnableInertia: boolean;
        IsLockAutoMove: boolean;
        readonly OrthographicSize: number;
        TargetOrthographicSize: number;
        DefaultOrthographicSize: number;
        SetOrthographicSize(arg0: number, arg1: number, arg2?: boolean): void;
        SetOrthographicLimitSize(arg0: number): void;
        LookAtPos(arg0: number, arg1: number, arg2: number, arg3: number): void;
        SetTargetLocal(arg0: number, arg1: number, arg2: number, arg3: number): void;
        readonly CurCamera: Camera;
        readonly targetPosition: Vector3;
        readonly targetLocalPos: Vector3;
        readonly cameraPosition: Vector3;
        readonly cameraLocalPosition: Vector3;
        GetCameraFowardDir(): Vector3;
        GetCameraRightDir(): Vector3;
        WorldToScreenPoint(arg0: Vector3): Vector3;
        WorldToViewportPoint(arg0: Vector3): Vector3;
        readonly IsGuide: boolean;
        refreshBorder(): void;
    }
    class MapView extends Behaviour {
    }
    class MapViewObject extends MapView {
        ObjId: string;
        readonly SkinObject: SceneObject;
        readonly SkinIndex: number;
        readonly ShakeStrength: number;
        readonly OwnerRoomID: string;
        readonly OwnerRoom: MapViewRoom;
        CanSelect(): boolean;
        SetSelfActive(arg0: boolean): void;
    }
    class MapViewRoom extends MapView {
        RoomId: string;
        objects: Array<MapViewObject>;
        ResetSkins(): void;
        PreloadRoomSkin(): void;
        GetObj(arg0: string): MapViewObject;
        CancelSkinSelected(): void;
    }
    class TSMapExtensions {
        static ShowMapRoot(): void;
        static HideMapRoot(): void;
    }
    enum ActivityId {
        Null = 0,
    }
    class DynamicMapManager extends Behaviour {
        InitActivityType(arg0: ActivityId): void;
        DestroyActivityType(arg0: ActivityId): void;
        RefreshActivityType(arg0: ActivityId): void;
        InitAllActivityType(): void;
        DestroyAllActivityType(): void;
        RefreshAllActivityType(): void;
        DynamicMapisInit(arg0: ActivityId): boolean;
    }
    enum MapHouseStateType {
        None = 0,
        old_house = 1,
        new_house = 2,
    }
    class TestBigMapRoot extends MapView {
        config: MapViewConfig;
        mapCamera: MapCamera;
        navMeshBuilder: Behaviour;
        ReSetCamera(arg0: MapCamera): void;
        UpdateNavMesh(arg0: boolean): void;
    }
    class MapHouse extends Behaviour {
        mapHouseStateType: MapHouseStateType;
        GetHouseId(): number;
        RegisterToManager(): void;
        GetTransformPos(): Vector3;
        ChangeHouseState(arg0: MapHouseStateType): void;
    }
    class MapHouseManager extends Object {
        static readonly Instance: MapHouseManager;
        readonly HouseData: NativeList<MapHouse>;
        RegisterHouesData(arg0: MapHouse): void;
        GetHouseDataBaseConfId(arg0: number): MapHouse;
        ChangeHouseState(arg0: number, arg1: MapHouseStateType): void;
    }
    class AreaBlockClickEvent extends Object {
        AddListener(arg0: ((arg0: number) => void) | null): void;
        RemoveListener(arg0: ((arg0: number) => void) | null): void;
    }
    class AreaBlock extends Behaviour {
        readonly clickEvent: AreaBlockClickEvent;
        setActive(arg0: boolean): void;
        setCurrent(arg0: boolean): void;
        onClick(): void;
    }
    class CameraSceneMapManager extends Object {
        static readonly Instance: CameraSceneMapManager;
        readonly mainCamera: Camera;
        isInObserveState: boolean;
        SetObserveState(arg0: boolean): void;
        OnPointUp(arg0: Partial<Gesture>): void;
        EnterHouse(arg0: number): void;
        CalculateEnterRoomId(): number;
        Init(): void;
        IsPointReasonable(arg0: MapHouse, arg1: number): boolean;
    }
    class OpenSetSkinUIEventArgs extends GameEventArgs {
        static readonly EventId: -1756481200;
        static Create(arg0: string, arg1: number): OpenSetSkinUIEventArgs;
        static Create(arg0: number, arg1: string): OpenSetSkinUIEventArgs;
        SkinID: number;
        MapObjID: string;
        OpenType: string;
        readonly Data: OpenSetSkinUIEventArgs;
        Clear(): void;
        Clear(): void;
    }
    class LongPressProBar extends Behaviour {
        readonly IsExist: boolean;
        readonly MAXProBarLength: number;
        SetPosition(arg0: number, arg1: number, arg2: number): void;
        SetPro(arg0: number): void;
        OnClose(): void;
    }
    class MapViewRoot extends MapView {
        MapId: string;
        actorParticle: SceneObject;
        dynamicMapManager: DynamicMapManager;
        IndicatorPosId: Array<number>;
        IndicatorPos: Array<Vector3>;
        RoomLockID: Array<string>;
        RoomLockPos: Array<Vector3>;
        isFirst: boolean;
        m_longPressProBar: LongPressProBar;
        OnRoomLoadFinishCallback: ((arg0: string) => void);
        static isShowLoading: boolean;
        static MainActor: SceneActor;
        static OnRoomProgress: ((arg0: number, arg1: number, arg2: number) => void);
        static OnAllRoomLoadedCallback: (() => void);
        static SetNamePlayer(arg0: string): void;
        Init(): void;
        LoadAllRoom(): void;
        LoadAllRoomSync(): void;
        LoadAllRoomCallBack(): void;
        SetSelectHandler(): void;
        switchOldToNew(): void;
        Destroy(): void;
        GetMapViewRoomByRoomID(arg0: string): MapViewRoom;
        GetMapViewRoomByNum(arg0: number): MapViewRoom;
        IsAllRoomLoaded(): boolean;
        GetRoomLoadedCount(): number;
        GetMapAllRoomObjects(): Array<SceneObject>;
        SetSkin(arg0: number, arg1: number, arg2?: (() => void) | null): void;
        SetSkin2Fade(arg0: number, arg1: number, arg2: number): void;
        SetObjSkin(arg0: string, arg1: number, arg2?: (() => void) | null): void;
        TestSetObjSkin(arg0: string, arg1: number, arg2: number): void;
        PlayObjAnim(arg0: string, arg1: string): number;
        SetSkinAppear(arg0: number, arg1?: (() => void) | null): void;
        SetSkinSelected(arg0: number): void;
        SetMapObjectActive(arg0: string, arg1: Array<string> | NativeList<string>, arg2: boolean): void;
        ResetSkins(): void;
        CancelBlink(): void;
        DestroyObjByObjID(arg0: string): void;
        DestroyObjByObjIDs(arg0: Array<string> | NativeList<string>): void;
        RefreshAllData(): void;
        ResetCameraPos(arg0?: boolean): void;
        SetCameraLookAt(): void;
        LookAtPos(arg0: number, arg1: number, arg2: number, arg3: number): void;
        SetTargetLocal(arg0: number, arg1: number, arg2: number, arg3: number): void;
        SetCameraSize(arg0: number, arg1: number): void;
        GetTarget(): Transform;
        GetMapCameraTargetPos(): Vector3;
        GetMapForward(): Vector3;
        actorParent: Transform;
        actors: NativeMap<string, MapViewActor>;
        LoadMapActor(arg0: string, arg1: boolean, arg2?: boolean): void;
        LoadActorSync(arg0: string, arg1: boolean, arg2?: boolean): void;
        ChangeModel(arg0: string, arg1: string, arg2?: ((arg0: boolean) => void) | null): void;
        ChangeModelAndSetReadyState(arg0: string, arg1: string): void;
        UnLoadActor(arg0: string): void;
        UnLoadAllActor(): void;
        SetAllActorObjState(arg0: boolean): void;
        SetActorsActive(arg0: boolean): void;
        ActiveMapActors(arg0: boolean): void;
        RefreshAllMapActors(arg0?: string | null): void;
        GetActorHead(arg0: string): Transform;
        PlayActorAnim(arg0: string, arg1: string, arg2?: number, arg3?: number): void;
        isActorInScene(arg0: Cutscene, arg1: string): boolean;
        prepareCast(arg0: Cutscene, arg1: boolean): void;
        StartCutscene(arg0: Cutscene, arg1: boolean): void;
        EndCutscene(arg0: Cutscene, arg1: boolean): void;
        config: MapViewConfig;
        mapCamera: MapCamera;
        navMeshBuilder: Behaviour;
        ReSetCamera(arg0: MapCamera): void;
        UpdateNavMesh(arg0: boolean): void;
    }
    enum EState {
        None = 0,
        ReadyIdle = 1,
        Idle = 2,
        Walk = 3,
        Arrived = 4,
        Talk = 5,
        Freeze = 6,
    }
    class MapViewActor extends MapView {
        readonly state: EState;
        readonly modelName: string;
        Init(arg0: string): void;
        UnLoad(): void;
        OnDestory(arg0?: (() => void) | null): void;
        GetActorId(): string;
        SetActorTrsActive(arg0: boolean): void;
        SetRandomCutScene(arg0: number, arg1: boolean): void;
        SetActorMovingState(arg0: boolean): void;
        CheckIsHeroActor(): boolean;
    }
    class CutsceneManager {
        static readonly PlayingCutscenes: NativeMap<string, Cutscene>;
        static MainCutsene: string | null;
        static isInMain: boolean;
        static mapSkinEFCache: SceneObject;
        static Play(arg0: string | null, arg1?: boolean, arg2?: number, arg3?: ((arg0: Cutscene) => void) | null): void;
        static PreWarm(arg0: string): void;
        static Replay(arg0: string): void;
        static IsInGame(): boolean;
        static IsPlaying(arg0: string): boolean;
        static Stop(): void;
        static Pause(): void;
        static Resum(): void;
        static StopAll(): void;
        static clearAll(): void;
        static SetMapChangingSkinBlinkEF(arg0: SceneObject): void;
        static TryShowMapSkinBlinkEF(): void;
        static GetCutsceneFilterMapActors(arg0: string): NativeList<string>;
        static Init(): void;
        static SetLockRoomActive(arg0: boolean): void;
        static OnActorLoadDone(arg0: MapViewActor): void;
        static OnActorLoadFail(arg0: string): void;
    }
    class RandomCutSceneManager extends Object {
        static readonly Instance: RandomCutSceneManager;
        map_AreaID_taskID: NativeMap<number, number>;
        OnTaskGetRewardDone(arg0: string): void;
        GetRandomCutSceneTaskData(): Object;
        GetRandomCutSceneIds(): NativeList<number>;
        GetRandomCutSceneIdBaseActorId(arg0: string): number;
        GetRandomCutSceneActorIds(): NativeList<string>;
        PlayRondomCutScene(): void;
    }
    class TriggerSpecialVisitEvent extends Behaviour {
        VisitTaskId: number;
        static CloseCallBack(): void;
        Firetime: number;
        readonly Skippable: boolean;
        readonly Replayable: boolean;
        readonly SegmentationRunTime: boolean;
        readonly IntteruptSkipDialog: boolean;
    }
    class TSCutsceneeExtensions {
        static UIDialogHideEnd(): void;
        static CheckUIDialogClickSkip(): boolean;
        static UIDialogClickSkip(): boolean;
        static UISetNameHideEnd(): void;
        static UISetSkin2CutsceneHideEnd(): void;
        static UIPopPhotoHideEnd(): void;
        static UIShowRewardHideEnd(): void;
        static UIChooseHeroHideEnd(): void;
        static UIEDUGuideGiveGiftHideEnd(): void;
        static UICloseCallType(arg0: number): void;
        static readonly rootPath: string;
        static SetPlayerName(arg0: string): void;
        static DOAnchorPosY(arg0: RectTransform, arg1: number, arg2: number, arg3?: (() => void) | null): Tween;
        static DOFade(arg0: Image, arg1: number, arg2: number, arg3: number, arg4?: (() => void) | null): Tween;
        static SetSkeletonGraphic(arg0: SkeletonGraphic, arg1: number, arg2?: (() => void) | null): void;
        static SetTaskTipImage(arg0: Image, arg1: string): void;
        static getPhotoSpinePathByName(arg0: string): string;
        static getTaskIconByName(arg0: string): string;
        static getSkinIconByName(arg0: string): string;
        static getRoomNameOfSkinIcon(arg0: string): string;
        static getRootNameOfRoom(arg0: string): string;
    }
    class CounterManager extends Object {
        constructor();
        static readonly Instance: CounterManager;
        static readonly SignWatchAdSymbol: number;
        static HasRateShowSymbol: number;
        RegisterCounterId(arg0: number, arg1?: number): void;
        UnRegisterCounterId(arg0: number): boolean;
        IsExistCountId(arg0: number): boolean;
        TryGetCounterIdValue(arg0: number, arg1: Out<number>): boolean;
        GetCounterIdValue(arg0: number): number;
        GetCounterIdValueAndRegister(arg0: number, arg1?: number): number;
        SetCounterValue(arg0: number, arg1: number): void;
        ChangeCounterValue(arg0: number, arg1: number): void;
        ChangeCounterValueAndRegister(arg0: number, arg1: number, arg2?: number): void;
        ResetCounterValue(arg0: number): boolean;
        Refresh(): void;
    }
    class DataConst {
        static readonly Coin: number;
        static readonly Life: number;
        static readonly Ullife: number;
        static readonly Preline: number;
        static readonly Prebomb: number;
        static readonly Prerainbow: number;
        static readonly Ulpreline: number;
        static readonly Ulprebomb: number;
        static readonly Ulprerainbow: number;
        static readonly Hammer: number;
        static readonly RocketCross: number;
        static readonly BombSeven: number;
        static readonly Star: number;
        static readonly FiveMoves: number;
        static readonly BoxKey: number;
        static readonly UlMultiply: number;
        static readonly CollectMultiply: number;
        static readonly CollectRocketMultiply: number;
        static readonly Ticket: number;
        static readonly TicketNew: number;
        static readonly CacheLife: number;
        static readonly TimerTicket: number;
        static readonly Clover: number;
        static readonly SlotCoin: number;
        static readonly UlTimerTicket: number;
        static readonly FurnitureCoin: number;
        static readonly Star_01: number;
        static readonly DefaultCoin: number;
        static readonly MaxLife: number;
        static readonly RecoverLifePrice: number;
        static readonly PrelinePrice: number;
        static readonly PrebombPrice: number;
        static RevocerTimeSec: number;
    }
    class Triangle extends Object {
        constructor(arg0?: number, arg1?: number, arg2?: number);
        V1: number;
        V2: number;
        V3: number;
        ToString(): string;
    }
    class GoodsCountEventArgs extends GameEventArgs {
        static readonly EventId: -584398289;
        static Create(arg0: number, arg1: number): GoodsCountEventArgs;
        GoodsID: number;
        Count: number;
        readonly Data: Object;
    }
    class C_UserInfo extends Object {
        readonly Coins: number;
        readonly StarCount: number;
        readonly Tickets: number;
        readonly TicketNew: number;
        readonly CacheLife: number;
        readonly Clover: number;
        readonly SlotCoin: number;
        readonly FurnitureCoin: number;
        readonly Preline: number;
        readonly Prebomb: number;
        readonly Prerainbow: number;
        readonly Hammer: number;
        readonly RocketCross: number;
        readonly BombSeven: number;
        readonly BoxKey: number;
        readonly Ullife: number;
        readonly Ulpreline: number;
        readonly Ulprebomb: number;
        readonly Ulprerainbow: number;
        readonly UlMultiply: number;
        readonly CollectMultiply: number;
        readonly CollectRocketMultiply: number;
        GetGoodsCount(arg0: number): number;
        IsEnough(arg0: number, arg1: number): boolean;
        SetGoodsCount(arg0: number, arg1: number, arg2?: boolean): void;
        ChangeGoodsCount(arg0: number, arg1: number, arg2: number, arg3?: Array<string> | NativeList<string>, arg4?: ((arg0: boolean) => void) | null, arg5?: boolean): void;
        ChangeGoodsCount(arg0: string, arg1: number, arg2?: Array<string> | NativeList<string>, arg3?: ((arg0: boolean) => void) | null): void;
        ChangeGoodsCount(arg0: Array<string> | NativeList<string>, arg1: number, arg2?: Array<string> | NativeList<string>, arg3?: ((arg0: boolean) => void) | null): void;
        ChangeGoodsCountNotSend(arg0: number, arg1: number, arg2: number, arg3?: Array<string> | NativeList<string>, arg4?: ((arg0: boolean) => void) | null): void;
        readonly Life: number;
        readonly LifeCount: number;
        readonly LifeRecoverCD: number;
        RecoverFullLife(): void;
        GetLifeCDTimeStr(): string;
        GetTicketLifeCDTimeStr(): string;
        SetLifeRecoverCDTime(arg0: bigint | number): void;
        InitTimeLimitedInfo(): void;
        HasTimeLimitedGoods(arg0: number): boolean;
        GetLimitedTime(arg0: number): number;
        ClearPropTimeSpan(arg0: number): void;
        GetLimitOnceGoods(arg0: number): NativeList<number>;
        AddLimitOnceGoods(arg0: number, arg1: number): void;
        RemoveLimitOnceGoodsByCount(arg0: number, arg1: number): void;
        RemoveLimitOnceGoods(arg0: number, arg1: number): void;
        UpdateLimitOnceGoodsCount(arg0: number, arg1: number, arg2?: Array<string> | NativeList<string>): number;
        ChangeLimitOnceGoodsRemainTime(arg0: number, arg1: number, arg2: number, arg3?: Array<string> | NativeList<string>): number;
        readonly TimerTicketCount: number;
        readonly TimerTicketList: NativeList<number>;
        Init(): void;
        ReloadData(): void;
        Update(): void;
        SetUserDefaultData(): void;
        readonly UserData: StorageUserInfo;
        m_StorageActivityInfo: StorageActivityInfo;
        m_StorageChatInfo: StorageChatInfo;
        BuyGoodsList: NativeList<number>;
        UnionID: string | null;
        HeadID: string | null;
        SoundBGState: boolean;
        SoundEffectState: boolean;
        ContinueFailedNum: number;
        NpcData: string | null;
        LoopActivityData: string | null;
        TownInfo: string | null;
        FirstPlayWindSurfActID: number;
        HasConvertActTime: boolean;
        PayStage: number;
        LastPurcaseTimeStamp: number;
        AdvancedLevel: number;
        AdvancedCurrentLevel: number;
        AdvancedLevelOpenShow: boolean;
        FullLifeTicks: number;
        PropTimespanInfo: string | null;
        Level: number;
        readonly LevelForUi: string;
        LevelIsDone: boolean;
        SelectingHeroId: number;
        NoticeState: boolean;
        NewUserLayer: number;
        readonly MaxNewUserLayer: number;
        readonly AlreadyGuide: NativeList<number>;
        SaveGuide(arg0: number): void;
        readonly EquipedGoodsIdList: NativeList<number>;
        AddEquipedGoodsId(arg0: number): void;
        readonly GotLevelFreePropAwardList: NativeList<number>;
        AddLevelFreePropAwardList(arg0: number): void;
        readonly BattlepassBoughtIds: NativeList<number>;
        SaveBattlepassBoughtIds(arg0: number): void;
        GetBubbbleCountBaseID(arg0: string): number;
        SetBubbbleCountBaseID(arg0: string, arg1: number): void;
        GetBubbleLastTimeAppearBaseID(arg0: string): number;
        SetBubbleLastTimeAppearBaseID(arg0: string, arg1: number): void;
        GetActivityStartTimeStamp(arg0: number): number;
        SetActivityStartTime(arg0: number, arg1: number): void;
        GetActivityData(arg0: number): number;
        SetActivityData(arg0: number, arg1: number): void;
        GetActivityDataBaseActivityType(arg0: string): string | null;
        SetActivityDataUseActivityType(arg0: string, arg1: string | null): void;
        GetActivityPayStageUseActivityType(arg0: string): string | null;
        SetActivityPayStageUseActivityType(arg0: string, arg1: string | null): void;
        RemoveEquipedGoodsId(arg0: number): void;
        ClearEquipedGoodsIdList(): void;
        readonly HelpLifeList: NativeList<string | null>;
        SaveHelpList(arg0: Array<string | null> | NativeList<string | null>): void;
        readonly AdvancedUseLevelList: NativeMap<number, number>;
        SaveHellUseLevelList(arg0: number): void;
        IsInHellUseLevelList(arg0: number): boolean;
        ClearHellUseLevelList(): void;
        GetLimitBuyTimes(arg0: number): number;
        AddLimitBuyTimes(arg0: number): void;
        readonly IsBoughtProduct: boolean;
        MaxStorePrice(): number;
        readonly LimitOnceGoodsDic: NativeMap<number, NativeList<number>>;
        readonly ActivityData: NativeMap<number, number>;
        HasActivityKey(arg0: number): boolean;
        readonly ChatData: NativeMap<string, string | null>;
        HasChatData(arg0: string): boolean;
        GetChatData(arg0: string): string | null;
        SaveChatData(arg0: string, arg1: string | null): void;
        DeleteChatData(arg0: string): void;
        GetAllChatKeys(): Array<string>;
        readonly ContactList: NativeList<string | null>;
        GetChatContactList(): Array<string | null>;
        AddToContactList(arg0: string | null): void;
        RefreshContactList(arg0: Array<string | null> | NativeList<string | null>): void;
    }
    class UserInfo extends Object {
        NickName: string | null;
        Level: number;
        Stars: number;
        UnIncludeStar: number;
        UnIncludeCoin: number;
        UnIncludeFlower: number;
        UnIncludeDices: number;
        readonly ShowStar: number;
        readonly Coins: number;
        readonly ShowCoin: number;
        readonly Skins: NativeList<number>;
        GetAllPaidCutscene(): NativeList<number>;
        ClearUncludeCurrency(): void;
        GetMoneyByTaskCurrencyType(arg0: number): number;
        getRoomNameOfSkinIcon(arg0: string): string;
        AddSkin(arg0: number, arg1: number, arg2: any): void;
        AddSkin(arg0: number, arg1: any, arg2: any): void;
        ChangeGoodsCount(arg0: number, arg1: number, arg2: number, arg3?: Array<string> | NativeList<string>, arg4?: ((arg0: boolean) => void) | null, arg5?: boolean): void;
        ChangeGoodsCount(arg0: string, arg1: number, arg2?: Array<string> | NativeList<string>, arg3?: ((arg0: boolean) => void) | null): void;
        ChangeGoodsCount(arg0: Array<string> | NativeList<string>, arg1: number, arg2?: Array<string> | NativeList<string>, arg3?: ((arg0: boolean) => void) | null): void;
        Initilize(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        SetGoodsCount(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        ChangeGoodsCountWithFly(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        AddProfile(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        changeFortune(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        AddPaidCutScene(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        AddDress(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        AddBattlePass(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        AddChapter(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        SetSkin(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        TipAdRecord(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        IsExistProfile(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): boolean;
        ExistPaidCutScene(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): boolean;
        IsExistPaidCutScene(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): boolean;
        IsExistPaidCutSceneByTaskType(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): boolean;
        HasBuyBattlePass(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): boolean;
        HasBuyChapter(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): boolean;
        HasSkin(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): boolean;
        HasAvatar(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): boolean;
        IsSetSkin(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): boolean;
        GetGoodsCount(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): number;
        GetPayCutSceneMaxLevels(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): number;
        GetGoodsIDByTaskCurrencyType(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): number;
        getPayCountInSevenDays(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): number;
    }
    class RoomAwardInfo extends Object {
        Initilize(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        ReceiveGift(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        getFinishedRoomId(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): string;
    }
    class ChapterAwardInfo extends Object {
        GetActiveAwards(): NativeList<number>;
        Initilize(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
        ReceiveGift(arg0?: any, arg1?: any, arg2?: any, arg3?: any, arg4?: any, arg5?: any): void;
    }
    class GameConst {
        static GAME_ELEMENT_STARTUP_SPEED: number;
        static GAME_ELEMENT_ACCELERATION: number;
        static GAME_ELEMENT_MAX_SPEED: number;
        static GAME_ELEMENT_FILL_DELAY: number;
        static GAME_ELEMENT_FILL_INTERVAL: number;
        static GAME_ROCKH_FILL_DELAY: number;
        static GAME_ROCKV_FILL_DELAY: number;
        static GAME_BOMB_FILL_DELAY: number;
        static GAME_BIGBOTTLE_FILL_DELAY: number;
        static GAME_CROSS_FILL_DELAY: number;
        static GAME_BIGCROSS_FILL_DELAY: number;
        static GAME_BIGBOMB_FILL_DELAY: number;
        static GAME_LOCKBOMB_SILENT_TIME: number;
        static GAME_PRE_PROP_INSTEAD_ELEMENT_TIME: number;
        static GAME_POST_PROP_INSTEAD_ELEMENT_TIME: number;
        static GAME_INNER_PROP_INSTEAD_ELEMENT_TIME: number;
        static GAME_BOTTLE_ATTACK_PRE: number;
        static GAME_BOTTLE_ATTACK_INTERVAL: number;
        static GAME_BOTTLE_ATTACK_TOTAL_TIME: number;
        static GAME_BOTTLE_ATTACK_REMAIN_TIME: number;
        static GAME_BOTTLE_ATTACK_FLYTIME: number;
        static GAME_BIGBOTTLE_ATTACK_PRE: number;
        static GAME_BIGBOTTLE_ATTACK_INTERVAL: number;
        static GAME_ROCKETH_ATTACK_PRE: number;
        static GAME_ROCKETV_ATTACK_PRE: number;
        static GAME_ROCKET_ATTACK_INTERVAL: number;
        static GAME_BOMB_ATTACK_PRE: number;
        static GAME_CROSS_ATTACK_PRE: number;
        static GAME_BIGCROSS_ATTACK_PRE: number;
        static GAME_BIGBOMB_ATTACK_PRE: number;
        static GAME_BIGBOMB_ATTACK_INTERVAL: number;
        static GAME_BOTTLEBOMB_ATTACK_PRE: number;
        static GAME_BOTTLEROCKET_ATTACK_PRE: number;
        static GAME_DROP_COLLECT_DEALY: number;
    }
    class LevelChessboardHelper {
        static InitializeLevelChessboardHelper(): void;
        static InitializeLevelBulbHelper(): void;
        static SetDecorator(arg0: SpriteRenderer, arg1: number): void;
        static SetBulbObs(arg0: SpriteRenderer, arg1: number): void;
        static SetElementProfile(arg0: SpriteRenderer, arg1: number): void;
    }
    enum FlyEntityMode {
        InnerLevelCollect = 0,
        FlyToTopBar = 1,
        InnerLevelProp = 2,
    }
    class EntityData extends Object {
        constructor(arg0: number, arg1: number);
        readonly EntityID: number;
        readonly EntityTypeID: number;
        Position: Vector3;
        Rotation: Quaternion;
        Scale: Vector3;
    }
    class EffectEntityData extends EntityData {
        constructor(arg0: number, arg1: number);
        LifeTime: number;
    }
    class FlyEntityData extends EntityData {
        constructor(arg0: number, arg1: number, arg2: number, arg3: Vector3, arg4: Vector3, arg5: FlyEntityMode, arg6: (() => void) | null);
        SetEffectEnable(arg0: boolean): void;
        FlyTime: number;
        OriginPos: Vector3;
        TargetPos: Vector3;
        LifeTime: number;
        FlyMode: FlyEntityMode;
        FlyFinishCallBack: (() => void);
        IncreValue: number;
        IsLast: boolean;
        Id: number;
        EndValue: number;
        DeltaNum: number;
        m_EffectObj: SceneObject;
        IsCustomModel: boolean;
        IsFrom: boolean;
    }
    class EntityBase extends EntityLogic {
        readonly CachedAnimation: Animation;
    }
    class EffectEntity extends EntityBase {
        constructor();
    }
    class FlyEntity extends EntityBase {
        constructor();
    }
    class MissileComponent extends Behaviour {
        SetTarget(arg0: Transform, arg1: number, arg2: (() => void) | null): void;
        SwitchTarget(arg0: Transform): void;
    }
    class PlaneComponent extends Behaviour {
        anim: Animator;
        SkeletalAnimation: SkeletonAnimation;
        EffectSceneObject: SceneObject;
        PlayAnim(arg0: string, arg1?: number, arg2?: number): void;
        FireAnim(arg0: string): void;
        SetTarget(arg0: Transform, arg1: number, arg2: (() => void) | null): void;
        SwitchTarget(arg0: Transform): void;
    }
    class EntityExtension {
        static PrewarmEffect(arg0: string, arg1?: string): number;
        static PreWarmCount(): number;
        static ReleaseAllUnused(arg0?: string): void;
        static ShowEffect(arg0: string, arg1: Vector3, arg2: Vector3, arg3: Vector3, arg4: number): number;
        static ShowEffect(arg0: string, arg1: number, arg2: number, arg3: number, arg4: number): number;
        static ShowEffect(arg0: string, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number, arg7: number): number;
        static ShowLockOnEffect(arg0: string, arg1: Vector3, arg2: Vector3, arg3: Vector3, arg4: number, arg5: number, arg6: Transform, arg7: Vector3, arg8: (() => void) | null): number;
        static ShowLockOnEffect(arg0: string, arg1: number, arg2: number, arg3: number, arg4: number, arg5: Transform, arg6: number, arg7: number, arg8: (() => void) | null): number;
        static ShowLockOnEffect(arg0: string, arg1: number, arg2: number, arg3: number, arg4: Transform, arg5: number, arg6: number, arg7: (() => void) | null): number;
        static ShowLockOnEffect(arg0: string, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number, arg7: number, arg8: number, arg9: (() => void) | null): number;
        static ShowTrailEffect(arg0: string, arg1: Vector3, arg2: Vector3, arg3: Vector3, arg4: number, arg5: Vector3, arg6: number): void;
        static ShowTrailEffect(arg0: string, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number, arg7: number, arg8: number): void;
        static ShowCommonTrailEffect(arg0: string, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6: number, arg7: number, arg8: number): void;
        static ShowCommonTrailEffect(arg0: string, arg1: Vector3, arg2: Vector3, arg3: number, arg4: number): void;
        static ShowTimingCollectionTrailEffect(arg0: string, arg1: number, arg2: number, arg3: number, arg4: (() => Vector3) | null, arg5: number, arg6: number, arg7: (() => void) | null, arg8: (() => void) | null): void;
        static ShowBottleEffect(arg0: string, arg1: Vector3, arg2: Vector3, arg3: Vector3, arg4: number): number;
        static ShowBottleEffect(arg0: string, arg1: number, arg2: number, arg3: number, arg4: number): number;
        static CloseBottle(arg0: number): void;
        static FlyEntityCommon(arg0: string, arg1: Vector3, arg2: Vector3, arg3: number, arg4: FlyEntityMode, arg5: (() => void) | null, arg6: any, arg7: any, arg8: number): void;
        static HideEffect(arg0: string): void;
        static HideEntity(arg0: number): void;
        static GC(): void;
        static FlyEntity(arg0: Transform, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6?: number, arg7?: number, arg8?: number, arg9?: (() => void) | null): void;
        static FlyEntity(arg0: Transform, arg1: number, arg2: number, arg3: Partial<AnimationCurve>, arg4: Partial<AnimationCurve>, arg5: Partial<AnimationCurve>, arg6: (() => void) | null): void;
        static FlyUICurve(arg0: Transform, arg1: number, arg2: number, arg3: number, arg4: number, arg5: number, arg6?: number, arg7?: number, arg8?: number, arg9?: (() => void) | null): void;
        static FlyEntityByTrans(arg0: Transform, arg1: Vector3, arg2: number, arg3: FlyEntityMode, arg4: number, arg5: (() => void) | null): void;
    }
    enum ChoiceType {
        ChoiceDialog = 0,
        ChoiceSelcetSuit = 1,
    }
    class DialogData extends Object {
        constructor();
        NpcId: number;
        Id: number;
        GroupId: number;
        Index: number;
        RoleId: string | null;
        Position: number;
        Stranger: number;
        RoleSkinName: string | null;
        RoleEmoj: string | null;
        Content: string | null;
        ActiveTask: number;
        ActorAnim: string | null;
        GroupList: NativeList<DialogData>;
        LimitTime: number;
        LimitSelcet: number;
        SelectBtnData: NativeList<Triangle>;
        SelectBtnContent: Array<string> | null;
        offset: number;
        cutSceneName: string | null;
        PaoPaoContent: string | null;
        isText: boolean;
        choiceType: ChoiceType;
        isHistory: boolean;
        readonly hasSelection: boolean;
        readonly isPositionWithRole: boolean;
        static getDialogList(arg0: number, arg1?: number): NativeList<DialogData>;
        static getDialogActorAnimList(arg0: number, arg1: number, arg2: string | null): NativeList<string>;
        static getDialogACList(arg0: number, arg1?: number): NativeList<string>;
    }
    enum GameTaskStateType {
        None = 0,
        NotActive = 1,
        Processing = 2,
        Completed = 3,
        GetRewardOver = 4,
        ConfirmOver = 5,
        Building = 6,
    }
    class IGameTask extends Object {
        GameTaskStateType: GameTaskStateType;
        GameTaskProgress: number;
        readonly GameTaskID: number;
        readonly ChapterID: number;
        readonly BuildTime: number;
        readonly GameTaskEndBuild: string;
        readonly GameTaskType: number;
        readonly AreaId: number;
        readonly TriggerAreaId: number;
        readonly NextGameTask: Array<IGameTask>;
        Init(): void;
        CheckEventIsDone(): boolean;
        SetNextData(arg0: Array<IGameTask> | NativeList<IGameTask>): void;
        SetOnTaskDataChangeCallBack(arg0: ((arg0: number) => void) | null, arg1: ((arg0: number) => void) | null): void;
    }
    enum CallBackInvokeType {
        onTaskCanNotFinish = 0,
        OnConfirmOverCallBack = 1,
        OnGetRewardDoneCallBack = 2,
        OnTaskCompleteCallBack = 3,
        OnTaskRewardCallBack = 4,
        OnTaskCheckDone = 5,
        OnTriggerNewTask = 6,
    }
    class GameTaskManager extends Object {
        static readonly Instance: GameTaskManager;
        TaskVersion: number;
        doneTaskInfo: NativeList<number>;
        triggerDoneTaskInfo: NativeList<number>;
        nowChapterID: number;
        isAllDone: boolean;
        m_taskIdAndType: NativeMap<number, GameTaskStateType>;
        costTimeTaskTimeStamp: NativeMap<number, bigint>;
        totleTaskCount: number;
        m_tasks: NativeList<NativeList<IGameTask>>;
        IsSpecialTask: boolean;
        UpdateTask(arg0: number): void;
        OnGetRewardOver(arg0: number): void;
        OnConfirmOver(arg0: number): void;
        SetTaskAllDone(arg0: number): void;
        SetCostTaskDone(arg0: number): void;
        AddATask(arg0: number): void;
        GetATask(arg0: number): IGameTask;
        IsActiveTaskDone(arg0: number): boolean;
        CheckTaskIsDone(arg0: number): boolean;
        CheckTaskIsGetRewardDone(arg0: number): boolean;
        IsHaveGetRewardDoneTask(): boolean;
        GetGameTaskType(arg0: number): GameTaskStateType;
        GetLeftTaskCount(): number;
        TaskCostTime(arg0: number): bigint;
        GetProcessingTaskIDs(): Array<IGameTask>;
        GetProcessingTaskIDs_mainTask(): Array<IGameTask>;
        GetProcessingTaskIDs_triggerTask(): Array<IGameTask>;
        static GetNowTaskInfo(): NativeList<number>;
        IsAllTaskOver(): boolean;
        GetChapterId(): number;
        SetOnTaskCallBack(arg0: CallBackInvokeType, arg1: ((arg0: string) => void) | null, arg2: boolean): void;
        RemoveTaskChangeCallBack(arg0: CallBackInvokeType, arg1: ((arg0: string) => void) | null, arg2: boolean): void;
        RemoveTaskCallBack(arg0: CallBackInvokeType, arg1: boolean, arg2: boolean): void;
        OnTaskStateChange(arg0: CallBackInvokeType, arg1: string): void;
        GetTaskData(): boolean;
        Init(): void;
        Init(arg0: number, arg1: Array<number> | NativeList<number>, arg2: Array<number> | NativeList<number>, arg3: Array<number> | NativeList<number>, arg4: Map<number, bigint> | NativeMap<number, bigint>, arg5: boolean, arg6: Array<number> | NativeList<number>): void;
        InitWhitFirstTask(): void;
        OnTaskLocalDataChange(arg0: boolean): void;
        SetLocalDataBaseSerData(): void;
        SetCurChapterDoneTask(): void;
        UpdateTaskInfoOnChapterDone(): void;
        ClearLocalData(): void;
        static SetNowTaskInfo(arg0: Array<number> | NativeList<number>, arg1: Array<GameTaskStateType> | NativeList<GameTaskStateType>): void;
        SetNowTaskId(arg0: number, arg1: number): boolean;
        ResetDoneTaskBaseNowTaskID(): void;
        ResetTriggerDoneTaskBaseNowTaskId(): void;
        PrintTest(): void;
    }
    class ChapterManager extends Object {
        static readonly Instance: ChapterManager;
        SetOnChapterDoneCallBack(arg0: (() => void) | null): void;
    }
    class ChooseDataGroupManager extends Object {
        constructor();
        static readonly Instance: ChooseDataGroupManager;
        static chooseGroupDatas: NativeMap<number, NativeList<number>>;
        GetDataBaseGroup(arg0: number): NativeList<number>;
    }
    class DebugOptions extends Object {
        constructor();
        static readonly Current: DebugOptions;
        add_PropertyChanged(arg0: ((arg0: Object, arg1: string) => void) | null): void;
        remove_PropertyChanged(arg0: ((arg0: Object, arg1: string) => void) | null): void;
        SkipGuide: boolean;
        ElementCollectCheatSwitch: boolean;
        WindSurfingCheatSwitch: boolean;
    }
    enum AutoType {
        normalTask = 0,
        triggerTask = 1,
        Universal = 2,
    }
    enum AutoFromStep {
        mainState = 0,
        taskUi = 1,
        getRewardPackage = 2,
        boyFriendPackage = 3,
        dialogUi = 4,
        setSkinUi = 5,
        town = 6,
    }
    class AutoPlotTools extends Behaviour {
        static readonly Instance: AutoPlotTools;
        CheckAndGoOn(arg0: (() => void) | null, arg1: boolean, arg2: AutoFromStep, arg3: number, arg4: AutoType): void;
        IsStartAutoPlot: boolean;
        IsStartAutoTriggerPlot: boolean;
        TriggerTaskHouseID: number;
        nowChooseSkinIndex: number;
    }
    class CutsceneAutoRun extends Behaviour {
        static readonly Instance: CutsceneAutoRun;
        commonLayer: Transform;
        topDone: boolean;
        startRunning(): void;
        stopRunning(): void;
    }
}
