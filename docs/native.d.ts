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
        MC_TouchEvent: MC_TouchEvent;
        MapCamera: MapCamera;
        MapView: MapView;
        MapViewObject: MapViewObject;
        MapViewRoom: MapViewRoom;
        TSMapExtensions: TSMapExtensions;
        DynamicMapManager: DynamicMapManager;
        TestBigMapRoot: TestBigMapRoot;
        IMapHouse: IMapHouse;
        MapHouse: MapHouse;
        MapHouseManager: MapHouseManager;
        AreaBlockClickEvent: AreaBlockClickEvent;
        AreaBlock: AreaBlock;
        CameraSceneMapManager: CameraSceneMapManager;
        OpenSetSkinUIEventArgs: OpenSetSkinUIEventArgs;
        LongPressProBar: LongPressProBar;
        MapViewRoot: MapViewRoot;
        IActor: IActor;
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
        AddSeconds(seconds: number): DateTime;
        ToString(pattern?: string): string;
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
        static Quit(status?: number): void;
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
        static GetInt(key: string, fallback?: number): number;
        static GetFloat(key: string, fallback?: number): number;
        static GetString(key: string, fallback?: string): string;
        static HasKey(key: string): boolean;
        static SetInt(key: string, value: number): void;
        static SetFloat(key: string, value: number): void;
        static SetString(key: string, value: string): void;
        static DeleteKey(key: string): void;
        static Save(): boolean;
    }
    class EngineObject extends Object {
        Name: string;
        static Destroy(object: EngineObject, delay?: number): void;
    }
    class Component extends EngineObject {
        readonly SceneObject: SceneObject;
        readonly Transform: Transform;
        GetComponent<K extends keyof ClassesByName>(type: K): ClassesByName[K] & Component;
        GetComponent<T extends Component>(type: Constructor<T>): T;
        GetComponent(type: NativeClass): Component;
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
        SetParent(parent: Transform, worldPositionStays?: boolean): void;
        GetChild(index: number): Transform;
        Find(path: string): Transform;
    }
    class RectTransform extends Transform {
        AnchoredPosition: Vector2;
        SizeDelta: Vector2;
        readonly Rect: Rect;
    }
    class SceneObject extends EngineObject {
        static Create(name: string, parent?: Transform): SceneObject;
        static Find(name: string): SceneObject;
        static Instantiate(original: SceneObject, parent?: Transform): SceneObject;
        readonly Transform: Transform;
        readonly ActiveSelf: boolean;
        readonly ActiveInHierarchy: boolean;
        Layer: number;
        Tag: string;
        SetActive(isActive: boolean): void;
        AddComponent<K extends keyof ClassesByName>(type: K): ClassesByName[K] & Component;
        AddComponent<T extends Component>(type: Constructor<T>): T;
        AddComponent(type: NativeClass): Component;
        GetComponent<K extends keyof ClassesByName>(type: K): ClassesByName[K] & Component;
        GetComponent<T extends Component>(type: Constructor<T>): T;
        GetComponent(type: NativeClass): Component;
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
        static Find(name: string): Shader;
        static IsGlobalKeywordEnabled(keyword: string): boolean;
    }
    class Material extends Asset {
        constructor(shader: Shader);
        Shader: Shader;
        GetFloat(name: string): number;
        SetFloat(name: string, value: number): void;
        GetColor(name: string): Color;
        SetColor(name: string, value: Color): void;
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
        WorldToScreenPoint(world: Vector3): Vector3;
        ScreenToWorldPoint(screen: Vector3): Vector3;
        WorldToViewportPoint(world: Vector3): Vector3;
        ViewportToWorldPoint(viewport: Vector3): Vector3;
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
        static PressPointer(position: Vector2, id?: number): void;
        static MovePointer(position: Vector2, id?: number): void;
        static ReleasePointer(position: Vector2, id?: number): void;
        static PressKey(key: string): void;
        static ReleaseKey(key: string): void;
        static TypeText(text: string): void;
        static IsKeyHeld(key: string): boolean;
        static KeyWentDown(key: string): boolean;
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
        AddListener(notice: EventTriggerNotice, listener: ((pointerEvent: PointerEvent) => void) | null): void;
    }
    class EventSystem {
        static Selected: SceneObject;
        static RaycastAll(screenPoint: Vector2): Array<SceneObject>;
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
        Evaluate(time: number): number;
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
        Play(name?: string): boolean;
        Stop(): void;
    }
    class PlayableDirector extends Behaviour {
        Play(): void;
        Stop(): void;
    }
    class Animator extends Behaviour {
        speed: number;
        Play(state: string, layer?: number, normalizedTime?: number): void;
        SetTrigger(name: string): void;
        SetBool(name: string, value: boolean): void;
        SetInteger(name: string, value: number): void;
    }
    class SkeletonData extends Asset {
    }
    class TrackEntry extends Object {
        readonly AnimationName: string;
    }
    class SkeletonGraphic extends Graphic {
        Data: SkeletonData;
        TimeScale: number;
        Initialize(overwrite: boolean): void;
        SetSkin(name: string): void;
        SetAnimation(track: number, name: string, loop: boolean): TrackEntry;
    }
    class SkeletonAnimation extends Renderer {
        Color: Color;
        Data: SkeletonData;
        TimeScale: number;
        Initialize(overwrite: boolean): void;
        SetSkin(name: string): void;
        SetAnimation(track: number, name: string, loop: boolean): TrackEntry;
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
        Play(fromTime?: number): void;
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
        Subscribe(id: number, handler: ((sender: Object, e: GameEventArgs) => void) | null): void;
        Unsubscribe<Id extends keyof ClassesById>(id: Id, handler: ((sender: Object, e: ClassesById[Id]) => void) | null): void;
        Unsubscribe(id: number, handler: ((sender: Object, e: GameEventArgs) => void) | null): void;
        Check<Id extends keyof ClassesById>(id: Id, handler: ((sender: Object, e: ClassesById[Id]) => void) | null): boolean;
        Check(id: number, handler: ((sender: Object, e: GameEventArgs) => void) | null): boolean;
        Fire(sender: Object, record: GameEventArgs): void;
        FireNow(sender: Object, record: GameEventArgs): void;
    }
    class LocalizationComponent extends FrameworkComponent {
        Language: string;
        ParseData(dictionaryString: string, userData?: Object): boolean;
        AddRawString(key: string, value: string): boolean;
        HasRawString(key: string): boolean;
        GetRawString(key: string): string | null;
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
        constructor(onSuccess: ((assetName: string, asset: EngineObject, duration: number, userData: any) => void) | null, onFailure?: ((assetName: string, status: LoadResourceStatus, errorMessage: string, userData: any) => void) | null);
    }
    class ResourceComponent extends FrameworkComponent {
        readonly InternalResourceVersion: number;
        HasAsset(assetName: string): boolean;
        LoadAsset(assetName: string, assetType: NativeClass, callbacks: Partial<LoadAssetCallbacks>, userData?: any): void;
        LoadAsset(assetName: string, priority: number, assetType: NativeClass, callbacks: Partial<LoadAssetCallbacks>, userData?: any): void;
        UnloadAsset(asset: EngineObject): void;
    }
    class SceneComponent extends FrameworkComponent {
        SceneIsLoaded(sceneAssetName: string): boolean;
        LoadScene(sceneAssetName: string, userData?: any): void;
        UnloadScene(sceneAssetName: string, userData?: any): void;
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
        GetSoundGroup(name: string): SoundGroup;
        PlaySound(assetName: string, groupName: string, params?: Partial<PlaySoundParams>): number;
        StopSound(serialId: number): boolean;
        PauseSound(serialId: number): boolean;
        ResumeSound(serialId: number): boolean;
    }
    class EntityLogic extends Behaviour {
        readonly Id: number;
    }
    class EntityComponent extends FrameworkComponent {
        GetEntity(id: number): EntityLogic;
        IsLoadingEntity(id: number): boolean;
        HideEntity(id: number): void;
    }
    class BrannockGameClient extends Behaviour {
        static OnGameClientComponentInitializedEvent: (() => void);
        static readonly Base: BaseComponent;
        static readonly Config: FrameworkComponent;
        static readonly DataNode: FrameworkComponent;
        static readonly DataTable: FrameworkComponent;
        static readonly Debugger: FrameworkComponent;
        static readonly Download: FrameworkComponent;
        static readonly Entity: EntityComponent;
        static readonly Event: EventComponent;
        static readonly FileSystem: FrameworkComponent;
        static readonly Fsm: FrameworkComponent;
        static readonly Localization: LocalizationComponent;
        static readonly Network: FrameworkComponent;
        static readonly ObjectPool: FrameworkComponent;
        static readonly Procedure: ProcedureComponent;
        static readonly Resource: ResourceComponent;
        static readonly Scene: SceneComponent;
        static readonly Setting: FrameworkComponent;
        static readonly Sound: SoundComponent;
        static readonly UI: FrameworkComponent;
        static readonly WebRequest: FrameworkComponent;
        static readonly HotFix: HotFixComponent;
        static readonly Input: InputComponent;
        static readonly BuiltinData: FrameworkComponent;
        static readonly NetworkConnection: FrameworkComponent;
        static readonly User: UserComponent;
        static readonly SystemClock: SystemClock;
        static readonly LocalStorage: StorageComponent;
        static readonly ConfComponent: FrameworkComponent;
        static readonly NewLocalNotification: FrameworkComponent;
        static readonly Haptics: FrameworkComponent;
        static readonly ClansComponent: FrameworkComponent;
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
        static Log(text: string, ...args: any[]): void;
        static Log(logType: LogType, text: string): void;
        static LogWarning(text: string, ...args: any[]): void;
        static LogError(text: string, ...args: any[]): void;
        static Assert(condition: boolean, text?: string): void;
        static FixMaterialInEditor(object: any): void;
        static ExportToLocal(text: string): void;
        static AppendTextToPersistent(path: string, text: string): void;
    }
    class DatetimeHelper {
        static readonly UTC_STARTTIME: DateTime;
        static nowTime: number;
        static GetCurrentTimeUnixSeconds(): bigint;
        static GetDayBySeconds(seconds: bigint | number): number;
        static GetDayInterval(seconds1: bigint | number, seconds2: bigint | number): number;
        static IsSameDay(seconds1: bigint | number, seconds2: bigint | number): boolean;
        static GetNowDateTime(): DateTime;
        static SetLogTimeBegin(): void;
        static SetLogTimeEnd(text: string): void;
    }
    class C_LanguageTool {
        static Get(id: string | null, langType?: LangType, subValue?: string): string;
        static GetText(key: string, lang: string, subValue?: string): string;
        static GetLanguageText(key: string): string;
        static GetLangType(): LangType;
        static SetLangType(langType: LangType): void;
        static GetRandomName(): string;
        static ReplaceNames(txt: string, lastIndex?: number): string;
        static CheckLoadConfig(tableType: NativeClass): boolean;
        static _LangType: LangType;
        static readonly loadMap: Map<string, NativeClass>;
    }
    class Int2 extends Object {
        constructor(first?: number, second?: number);
        field1: number;
        field2: number;
        Reset(): void;
        DivFloat(): number;
        GetHashCode(): number;
        ToString(): string;
        Equals(other: Object): boolean;
    }
    class RandomGenerator extends Object {
        Next(): number;
        Next(max: number): number;
        Next(min: number, max: number): number;
        NextDouble(): number;
    }
    class Utils {
        static TotalSeconds(): bigint;
        static TotalMilliseconds(): bigint;
        static Countdown(utc: Partial<DateTime>): number;
        static Countdown(unixSeconds: bigint | number): number;
        static ParseTime(unixSeconds: bigint | number): DateTime;
        static ParseTimeMilliSecond(unixMilliseconds: bigint | number): DateTime;
        static ParseTimeFromNow(seconds: number): DateTime;
        static Now(): DateTime;
        static PastTime(utc: Partial<DateTime>): number;
        static GetTomorrowTimestamp(): bigint;
        static GetDateString(): string;
        static GetTimeStampDateString(unixMilliseconds: number, format: string): string;
        static ConvertTime(text: string, fallback: Partial<DateTime>): DateTime;
        static GetTimeString(pattern: string, seconds: number): string;
        static GetMonthName(month: number): string;
        static IsChinScreen(): boolean;
        static FormatNumber(number: bigint | number): string;
        static FormatNumber(number: number): string;
        static FormatMoney(amount: number): string;
        static FormatSize(bytes: number): string;
        static Validate(text: string): string;
        static readonly Random: RandomGenerator;
        static GetRandomSeed(): number;
        static RandomByWeight(weights: Array<number> | NativeList<number>): number;
        static RandomByWeight(weights: Map<number, number> | NativeMap<number, number>): number;
        static GetRandomList(first: number, last: number): NativeList<number>;
        static GetMiddlePoint(begin: Vector3, end: Vector3, delta: number): Vector3;
        static GetMiddlePointByDir(start: Vector3, end: Vector3, ratio: number, offset: number, degrees: number): Vector3;
        static GetRotatePoint(start: Vector3, end: Vector3, ratio: number, degrees: number): Vector3;
        static AmendBuildingRotation(transform: Transform): void;
        static JumpToAnimation(animator: Animator, state: string, normalizedTime: number, layer: number): void;
        static ClearChilds(parent: Transform): void;
        static SetRectTransformParent(rect: RectTransform, parent: Transform): void;
        static CloneSceneObject(source: SceneObject, parent: Transform): SceneObject;
        static CloneComponent(source: Component): Component;
        static IsIphoneX(): boolean;
        static DicToListInt2(map: Map<number, number> | NativeMap<number, number>): NativeList<Int2>;
        static SerializeObjectToPrefs(key: string, value: any): void;
    }
    class TSEventArgs extends GameEventArgs {
        constructor();
        static readonly TS_MESSAGE_START_ID: number;
        static Create(eventID: number, eventContent: string | null): TSEventArgs;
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
        static Create(assetName: string, asset: Object, duration: number | null, userData: any): LoadResouceSuccessedEventArgs;
        AssetName: string;
        AssetObject: Object;
        Duration: number;
        UserData: any;
    }
    class LoadResouceFailureEventArgs extends GameEventArgs {
        constructor();
        static EventID: number;
        static Create(assetName: string, errorCode: number | null, errorMessage: string, userData: any): LoadResouceFailureEventArgs;
        AssetName: string;
        ErrorCode: number;
        ErrorMessage: string;
        UserData: any;
    }
    class HotFixResourceHelper extends Object {
        static readonly Instance: HotFixResourceHelper;
        TSLoadAsset(assetName: string): void;
    }
    class HotFixComponent extends FrameworkComponent {
        Initialize(callback?: (() => void) | null): void;
        SetScriptStartup(startupCallback: ((arg0: string) => void) | null): void;
        SetScriptUpdate(updateCallback: ((deltaTime: number, time: number) => void) | null): void;
        OnEngineReady(userData: string): void;
    }
    class EngineObjectIdData extends Object {
        readonly SceneObjectUniqueId: number;
        readonly TransformUniqueId: number;
        readonly ReferenceCount: number;
        Touch(): void;
    }
    class TSEngineBridge {
        static TSRegisterSceneObjectAndTransform(object: SceneObject): number;
        static RegisterEngineObjectData(sceneObjectId: number, transformId: number): boolean;
        static FreeTSSceneObjectById(sceneObjectId: number): void;
        static FreeEngineObjectData(sceneObjectId: number): EngineObjectIdData;
        static FreeTSSceneObject(object: SceneObject): void;
        static GetEngineSceneObjectById(sceneObjectId: number): SceneObject;
        static GetEngineTransformById(transformId: number): Transform;
        static GetEngineObjectIdDataBySceneObjectId(sceneObjectId: number): EngineObjectIdData;
        static GetEngineObjectIdDataBySceneObject(object: SceneObject): EngineObjectIdData;
        static GetTransformIdBySceneObjectId(id: number): number;
        static IsSceneObjectNull(id: number): boolean;
        static IsObjectNull(object: any): boolean;
        static SetActive(id: number, isActive: boolean): void;
        static GetActiveSelf(id: number): boolean;
        static GetActive(id: number): boolean;
        static GetName(id: number): string | null;
        static SetName(id: number, name: string): void;
        static Clone(id: number): number;
        static FreeIdData(data: EngineObjectIdData): void;
        static Destroy(): void;
        static SetParent(id: number, parentId: number, worldPositionStays: boolean): void;
        static GetParent(id: number): number;
        static GetParentTransformSceneObjectId(id: number): number;
        static GetChildAtIndex(id: number, childIndex: number): number;
        static ChildCount(id: number): number;
        static SetSibling(id: number, index: number): void;
        static GetSibling(id: number): number;
        static SetAsLastSibling(id: number): void;
        static SetAsFirstSibling(id: number): void;
        static SetPosition(id: number, x: number, y: number, z: number): void;
        static GetPosition(id: number): Vector3;
        static SetLocalPosition(id: number, x: number, y: number, z: number): void;
        static GetLocalPosition(id: number): Vector3;
        static SetLocalEulerAngles(id: number, x: number, y: number, z: number): void;
        static GetLocalEulerAngles(id: number): Vector3;
        static SetLocalRotation(id: number, x: number, y: number, z: number, w: number): void;
        static GetLocalRotation(id: number): Quaternion;
        static SetLocalScale(id: number, x: number, y: number, z: number): void;
        static GetLocalScale(id: number): Vector3;
        static PlayTweenPosition(id: number, startX: number, startY: number, startZ: number, endX: number, endY: number, endZ: number, duration: number, delay: number, onStart: ((arg0: number) => void) | null, onCompleted: ((arg0: number) => void) | null, ease: Ease): void;
        static PlayTweenLocalPosition(id: number, startX: number, startY: number, startZ: number, endX: number, endY: number, endZ: number, duration: number, delay: number, onStart: ((arg0: number) => void) | null, onCompleted: ((arg0: number) => void) | null, ease: Ease): void;
        static PlayTweenLocalRotate(id: number, startX: number, startY: number, startZ: number, endX: number, endY: number, endZ: number, duration: number, delay: number, onStart: ((arg0: number) => void) | null, onCompleted: ((arg0: number) => void) | null, ease: Ease): void;
        static PlayTweenLocalScale(id: number, startX: number, startY: number, startZ: number, endX: number, endY: number, endZ: number, duration: number, delay: number, onStart: ((arg0: number) => void) | null, onCompleted: ((arg0: number) => void) | null, ease: Ease): void;
        static PlayTweenSizeDelta(id: number, startX: number, startY: number, endX: number, endY: number, duration: number, onStart: ((arg0: number) => void) | null, onCompleted: ((arg0: number) => void) | null, onUpdate: ((arg0: number) => void) | null, ease: Ease, delayTime: number): void;
        static PlayTweenRectPosition(id: number, startX: number, startY: number, startZ: number, endX: number, endY: number, endZ: number, duration: number, onStart: ((arg0: number) => void) | null, onCompleted: ((arg0: number) => void) | null, isLoop: boolean, ease: Ease, delayTime: number): void;
        static PlayTweenAnchoredPosition(id: number, startX: number, startY: number, endX: number, endY: number, duration: number, onStart: ((arg0: number) => void) | null, onCompleted: ((arg0: number) => void) | null, ease: Ease, delayTime: number): void;
        static StopTweenPosition(id: number, complete: boolean): void;
    }
    class ResourceExtensions {
        static LoadAssetSync(path: string, type: NativeClass): EngineObject;
        static LoadAssetSync(path: string, callback: ((engineObject: EngineObject) => void) | null): void;
        static LoadAssetAsync(path: string, callback: ((engineObject: EngineObject) => void) | null): void;
        static LoadSceneObject(path: string): SceneObject;
        static LoadTexture2DFromUrl(url: string, callback: ((texture: Texture) => void) | null): void;
        static LoadSceneObjectAsync(path: string, callback: ((sceneObject: SceneObject) => void) | null): void;
        static LoadAnimationClip(path: string): AnimationClip;
        static LoadAnimationClipAsync(path: string, callback: ((animationClip: AnimationClip) => void) | null): void;
        static LoadMaterial(path: string): Material;
        static LoadMaterialAsync(path: string, callback: ((material: Material) => void) | null): void;
        static LoadSkeletonData(path: string): SkeletonData;
        static LoadSkeletonDataAsync(path: string, callback: ((engineObject: EngineObject) => void) | null): void;
        static LoadSkeletonDataAssset(path: string): SkeletonData;
        static LoadSprite(path: string): Sprite;
        static LoadSpriteAsync(path: string, callback: ((sprite: Sprite) => void) | null): void;
        static UnloadResource(asset: EngineObject): void;
    }
    class TSResourceExtension {
        static LoadAssetSync(assetName: string): EngineObject;
        static UnloadAsset(asset: EngineObject): void;
    }
    class Item extends Object {
        constructor(id?: number, num?: number, subId?: number);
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
        static LaunchGameState(progress: string, state: string): void;
        LaunchEnterGame(): void;
        OnEnterMainGame(): void;
        BackLoginProcedureLoginCallback: (() => void);
        SetBackLoginProcedureLogin(action: (() => void) | null): void;
        BackLoginPro(wait: boolean): void;
        mustloginTemp: number;
        mustloginresult: boolean;
        isMustLogin: boolean;
        ishasPopDataDifferent: number;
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
        readonly goodsdata: NativeMap<bigint, string>;
        ishasCheckItemChange: boolean;
        SetChangeGoodCountSave(message: CSWsChangeItem): void;
        RemoveChangeGoodCountSave(reply: SCWsItemChanged): void;
        SaveData(): void;
        CheckIsNeedSendItemChangeMessage(): void;
        SetNetBiLogState(text: string | null): void;
        SetConnectTimeOut(text: string | null): void;
        SendNotSendMessage(): void;
        TweenPoisition(tweenTrs: RectTransform, targetTrs: RectTransform, startPos: any, during: number, delay: number, callBack: ((arg0: number) => void) | null, id: number): void;
        OnUpdate(deltaTime: number): void;
        static StringFormat(format: string, args: Array<any> | NativeList<any>): string;
        static StringFormat(format: string, a0: any): string;
        static StringFormat(format: string, a0: any, a1: any): string;
        static StringFormat(format: string, a0: any, a1: any, a2: any): string;
        static StringFormat(format: string, a0: any, a1: any, a2: any, a3: any): string;
        static string2List_Triangle_int_int_int(text: string | null): NativeList<Triangle>;
        static string2_Triangle_int_int_int(text: string): Triangle;
        static GetTimeStamp(): bigint;
        static GameVersion(): string;
        static AssetVersion(): string;
        GetTimeStr(): string;
        GetNetState(): boolean;
        QuitGame(): void;
        RestAAnimation(animation: Animation, clip: string): void;
        SetAAnimationState(animation: Animation, clip: string, flag: boolean): void;
        EqualObjNull(object: any): boolean;
        GetIOSSystemVersion(): string;
        WorldPosToUiPos(position: Vector3): void;
        CheckLoginATT(): void;
        SetUseNewDataAndReloginCallBack(action: (() => void) | null): void;
        static OpenGameBI(progress: number): void;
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
        SetTargetAccountData(userData: string, uid: string, loginChannel: string, goodsCount: Map<number, number> | NativeMap<number, number>, chapterID: number, unLockList: Array<number> | NativeList<number>, processList: Array<number> | NativeList<number>, rewardList: Array<number> | NativeList<number>, delayTask: Map<number, bigint> | NativeMap<number, bigint>, isAlldone: boolean, triggerDoneTask: Array<number> | NativeList<number>): void;
        SetCloudData(userdata: string, useCloundData: (() => void) | null): void;
        UseNewDataAndRelogin(): void;
        UseCloudDataAndRelogin(): void;
        SetLocalVersionHigherCloud(): void;
    }
    class ConfirmationData extends Object {
        constructor(day: number, level: number, coinCount: number, starCount: number, unLockList: Array<number> | NativeList<number>, processList: Array<number> | NativeList<number>, rewardList: Array<number> | NativeList<number>, delayTask: Map<number, bigint> | NativeMap<number, bigint>, isAlldone: boolean, userData: string, accountinfo: StorageAccountInfo, goodscount: Map<number, number> | NativeMap<number, number>, userinfo_str: string, mapinfo_str: string, accountinfo_str: string, versioninfo_str: string, TriggerDoneTask: Array<number> | NativeList<number>);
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
        InitializeLoadingWithSteps(steps: Array<LoadingStepParam> | NativeList<LoadingStepParam>, onFinish?: (() => void) | null): void;
        InitializeLoadingWithStep(stepCount: number, onFinish?: (() => void) | null): void;
        NextStep(onFinish?: (() => void) | null): void;
        MoveToEnd(onFinish?: (() => void) | null): void;
        SetProgress(fill: number, seconds: number): void;
        SetProgressImmediately(fill: number): void;
        SetToFront(): void;
        ReLoading(onFinish?: (() => void) | null): void;
        Close(): void;
        SetVersion(): void;
    }
    class TSUtilityExtensions {
        static NameToLayer(name: string): number;
    }
    class InputComponent extends FrameworkComponent {
        readonly TouchGestureComponent: TouchGestures;
        AddOnSimpleTapCallback(listener: ((gesture: Gesture) => void) | null): void;
        RemoveOnSimpleTapCallback(listener: ((gesture: Gesture) => void) | null): void;
        AddOnTouchDownCallback(listener: ((gesture: Gesture) => void) | null): void;
        RemoveOnTouchDownCallback(listener: ((gesture: Gesture) => void) | null): void;
        AddOnDragStartCallback(listener: ((gesture: Gesture) => void) | null): void;
        RemoveOnDragStartCallback(listener: ((gesture: Gesture) => void) | null): void;
        AddOnTouchStartCallback(listener: ((gesture: Gesture) => void) | null): void;
        RemoveOnTouchStartCallback(listener: ((gesture: Gesture) => void) | null): void;
        AddOnDragEndCallback(listener: ((gesture: Gesture) => void) | null): void;
        RemoveOnDragEndCallback(listener: ((gesture: Gesture) => void) | null): void;
        AddOnDragCallback(listener: ((gesture: Gesture) => void) | null): void;
        RemoveOnDragCallback(listener: ((gesture: Gesture) => void) | null): void;
        AddTouchUICallback(listener: ((gesture: Gesture) => void) | null): void;
        RemoveTouchUICallback(listener: ((gesture: Gesture) => void) | null): void;
        AddOnPinchCallBack(listener: ((gesture: Gesture) => void) | null): void;
        RemoveOnPinchCallBack(listener: ((gesture: Gesture) => void) | null): void;
        OnPinchCallBack(gesture: Partial<Gesture>): void;
        SetEnable(isEnable: boolean): void;
        ResetInputComponentCamera(camera: Camera): void;
    }
    class RaycastChecker extends Behaviour {
        SetCallBack(callback: ((arg0: boolean) => void) | null): void;
        AddType(item: string): void;
        RemoveType(item: string): void;
        ClearType(): void;
        AddIgnoreTag(item: string): void;
        RemoveIgnoreTag(item: string): void;
        ClearIgnoreTag(): void;
        AddIgnoreObject(item: SceneObject): void;
        RemoveIgnoreObject(item: SceneObject): void;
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
        loadSucCallBack: ((arg0: boolean) => void);
        loadSucCallBack_Native: ((sender: Object, e: GameEventArgs) => void);
        loadFailCallBack: (() => void);
        loadFailCallBack_Native: ((sender: Object, e: GameEventArgs) => void);
        updateCallBack: ((value: number) => void);
        Init(): void;
        LoadScene(confID: number, isHideOtherSceneRoot: boolean, userdata: any, loadSucCallBack: ((arg0: boolean) => void) | null, loadFailCallBack: (() => void) | null, updateCallBack: ((value: number) => void) | null): boolean;
        LoadScene(confID: number, isHideOtherSceneRoot: boolean, userdata: any, loadSucCallBack_Native: ((sender: Object, e: GameEventArgs) => void) | null, loadFailCallBack_Native: ((sender: Object, e: GameEventArgs) => void) | null): boolean;
        IsSceneHasLoad(confID: number): boolean;
        OnLoadSceneDone(sender: Object, event: GameEventArgs): void;
        OnLoadSceneFail(sender: Object, event: GameEventArgs): void;
        OnLoadUpdate(sender: Object, event: GameEventArgs): void;
        RefreshActiveSceneState(newActiveSceneId: number): void;
        SetSceneObjsState(scene: Scene, active: boolean): void;
        SetCurSceneState(active: boolean): void;
        ReSetSceneMemberObj(scene: Scene): void;
        SetCameraData(config: MapViewConfig): void;
        ReSetMapCamera(duration?: number): void;
        ReSetCameraLookAt(): void;
        SetLoadSceneState(flag: boolean): void;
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
        constructor(json: string);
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
        constructor(messageID: string | null, responseCode: number);
        readonly ResponseCode: number;
        SetResponseCode(responseCode: number): void;
    }
    class SCUniversal extends S2CMessageBase {
        constructor();
        MessageContent: string | null;
    }
    class OnNetworkStatusChangedEventArgs extends GameEventArgs {
        constructor();
        static Create(current: number, previous: number): OnNetworkStatusChangedEventArgs;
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
        static SendMessage(message: CSWsUniversalMessage): void;
        static SendRateMessage(uid: number, level: number, content: string | null): void;
        static SendPBMessage(messageID: number, payload: ArrayBuffer | null | ArrayBufferView): void;
        static SetTSMessageHandler(handler: ((reply: S2CMessageBase) => void) | null): void;
        static ClearTSMessageHandler(handler: ((reply: S2CMessageBase) => void) | null): void;
        static SetTSPBMessageHandler(tsMessageHandler: ((messageID: number, messageBuffer: ArrayBuffer) => void) | null): void;
        static RegisterSigninCallback(kind: NetCallBackType, callback: (() => void) | null): void;
        static ClearAllSigninListeners(): void;
        static CheckConnectionStatus(id: number): boolean;
        static CheckClanServerStatus(): boolean;
        static readonly IsAutoConnect: boolean;
    }
    class SystemClock extends FrameworkComponent {
        static TIME_ZONE_OFFSET: number;
        static StartTime: DateTime;
        static SecondToDateTime(second: number): DateTime;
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
        GetLocalNextDay(time: number): number;
        IsSameDay(day1: number, day2: number): boolean;
        IsSameDay(day1: Partial<DateTime>, day2: Partial<DateTime>): boolean;
        TimeFormate(time: number): string;
        TimeFormate(dateTime: Partial<DateTime>): string;
        SetServerTime(serverTime: number, fromServer: boolean): void;
        StartTimeZone(): void;
    }
    class ConstData extends Object {
        constructor();
        key: string;
        value: string | null;
    }
    class TSServerConstExtension {
        static Init(onLoadDoneCallBack?: (() => void) | null): void;
        static SetServerConstData(datas: Array<ConstData> | NativeList<ConstData>): void;
        static GetServerConst(serverKey: string): string | null;
        static HasConst(serverKey: string): boolean;
        static serverConstDic: NativeMap<string, string | null>;
    }
    class UserComponent extends FrameworkComponent {
        InitializeUserData(isneedLogin?: boolean): void;
        ReloadUserData(): void;
        readonly UserInfo: C_UserInfo;
        AccountInfo: StorageAccountInfo;
        readonly StorageAccountInfo: StorageAccountInfo;
        GetUID(): number;
        readonly UserID: string;
        readonly UserIdentifier: string;
        GetUserServerIdentifier(serverType: number): string;
        SaveUserServerIdentifier(serverType: number, identifier: string | null): void;
        IsDebug: boolean;
        VibrationsState: boolean;
        LevelPlayTimeScale: number;
        HasPopTaskUi: number;
        readonly HasPopBuildingDoneHouse: NativeList<number>;
        AddPopBuildingDoneHouse(house: number): void;
        SetUserGoodsData(id: number, count: number): void;
        SetTaskInfo(text: string | null): void;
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
        StartHttpLogin(isSessionUnuse: boolean): void;
        LoginHttp(): void;
        OnHttpCallBack(reply: S2CMessageBase): void;
        OnWebsocketLoginSuccess(sender: Object, record: GameEventArgs): void;
        WebSocketLoginFailed(sender: Object, record: GameEventArgs): void;
        GetSessionKey(): string;
        SetonHttpsLoginCallBack(callback: (() => void) | null): void;
        GetVersionCompareRes(localVer: bigint | number, localSavVer: bigint | number): number;
        CoverTaskData(json: string): void;
        CoverUserInfoData(json: string): void;
        CoverStorageVersionData(json: string): void;
        CoverStorageMapInfo(json: string): void;
        CoverAccountData(id: number): void;
        SetLocalVerToZero(): void;
        ReduceLocalVersionData(num: bigint | number): void;
        SetLocalVer(num: bigint | number): void;
        LogDataVersion(): void;
        SetTaskData(): void;
        GetUserData(): void;
        OnGetTaskDataMessageCallBack(reply: S2CMessageBase): void;
        BindThridAccountSys(type: ThirdAccountSysType, callback: ((arg0: number) => void) | null): void;
        BindAccountCallBack(reply: S2CMessageBase): void;
        UnBindThridAccountSys(type: ThirdAccountSysType, callback: ((arg0: boolean) => void) | null): void;
        SetLoginTypeAndId(channel: string | null, id: string | null): void;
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
        constructor(key: string);
        readonly UserSessionKey: string;
        SetSessionKey(key: string): void;
    }
    class ChannelFlag {
        static readonly GUEST: string;
        static readonly APPLE: string;
        static readonly FACEBOOK: string;
    }
    class LoginCheckATTEventArgs extends GameEventArgs {
        constructor();
        static readonly EventId: -311142200;
        static Create(callBack: (() => void) | null): LoginCheckATTEventArgs;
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
        SendWsTaskSyncMessage(taskMap: Map<number, number> | NativeMap<number, number>, chapter: number, delayTask: Map<number, bigint> | NativeMap<number, bigint>, isAllDone: boolean, triggerDoneTaskInfo: Array<number> | NativeList<number>): void;
        SendCSWsTaskOpMessage(taskID: number, op: number): void;
        SendCSWsTaskCompleteMessage(taskID: number): void;
        SendCSWsTaskSpeedUpMessage(taskID: number): void;
        SendCSWsCheckTaskStateMessage(taskID: number): void;
        SendCSWsTaskVersionMessage(taskId: Array<number> | NativeList<number>, cost: number, version: number): void;
        SendGMFixTask(taskID: Array<number> | NativeList<number>): void;
        SendGMClearTask(): void;
        SendGMJumpTask(taskID: number): void;
        RegisterOnScWsGetTaskDataMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
        UnRegisterOnScWsGetTaskDataMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
        RegisterCSWsTaskGoodsDataMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
        UnRegisterCSWsTaskGoodsDataMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
        RegisterWsTaskSyncMessage(handler: ((reply: S2CMessageBase) => void) | null): void;
        UnRegisterWsTaskSyncMessage(handler: ((reply: S2CMessageBase) => void) | null): void;
        RegisterCSWsTaskOpMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
        UnRegisterCSWsTaskOpMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
        RegisterCSWsTaskCompleteMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
        UnRegisterCSWsTaskCompleteMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
        RegisterOnSCWsRewardMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
        UnRegisterOnSCWsRewardMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
        RegisterSCWsCheckTaskStateMessage(handler: ((reply: S2CMessageBase) => void) | null): void;
        UnRegisterSCWsCheckTaskStateMessage(handler: ((reply: S2CMessageBase) => void) | null): void;
        RegisterOnSCWsTaskVersionMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
        UnRegisterOnSCWsTaskVersionMessageCallBack(handler: ((reply: S2CMessageBase) => void) | null): void;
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
        OnPause(isPause: boolean): void;
        Init(): void;
        UpdateUser(): void;
        static Purchase(itemId: string, extData: string): void;
        static PurchaseImmediate(itemId: string, nPrice: number, extData: string): void;
        static GetProductItemsInfo(inappItemIds: Array<string> | NativeList<string>, subsItemIds?: Array<string> | NativeList<string>): void;
        static ReissuePurchase(): void;
        static FinishProductItem(productID: string, isNotifyServer: boolean): void;
        static Clear(): void;
        static SetDebugMissOrder(isLoseOrderModde: boolean): void;
        static readonly DebugMissOrder: boolean;
        static PaymentResultCallBack: ((paymentResult: PaymentResult) => void);
        static OrderVerifyResultCallBack: ((paymentResult: PaymentResult) => void);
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
        OnPause(isPause: boolean): void;
        static LogCustomEvent(eventName: string | null, eventID: string | null, param?: string): void;
        static LogCustomEvent(eventName: string | null, eventID: string | null, customParams: Map<string, string | null> | NativeMap<string, string | null>): void;
        static InitializeOnlimeTimeParams(dic?: Map<string, string | null> | NativeMap<string, string | null>): void;
        static LogAppsFlyerCustomEvent(eventName: string | null, param: string): void;
        static LogEventPurchase(channel: string | null, itemid: string | null, itemName: string | null, usdPrice: number, price: number, currency: string | null, isTest: boolean, isTrial: boolean, isScalp: boolean, param: string): void;
        static LogEventRegist(registChannel: string | null, name: string | null, customParams: Map<string, string | null> | NativeMap<string, string | null>): void;
        static TrackAd(type: string | null, adtype: string | null, entryid: string, adid: string | null, adplatform: string, positionid: string | null): void;
        static GetDeviceInfo(): void;
        static TrackCCPA(isAgree: boolean, param: string): void;
        static SetAgreePrivatePolicyState(isAgree: boolean): void;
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
        static Create(data: QuaAd, eventId: number): QuorraEventArgs;
        Data: QuaAd;
    }
    class QuorraRewardEventArgs extends GameEventArgs {
        constructor();
        static readonly EventId: -545528551;
        static Create(reward: QuaRewardItem): QuorraRewardEventArgs;
        Data: QuaRewardItem;
    }
    class QuorraComponent extends Object {
        constructor();
        static readonly Instance: QuorraComponent;
        Initialize(): void;
        Start(): void;
        Update(): void;
        OnPause(isPause: boolean): void;
        static GetInstance(): QuorraComponent;
        static IsDebugMode: boolean;
        Init(): void;
        static LoadAd(adSpaceId: string): void;
        static LoadAd(adSpaceIds: Array<string> | NativeList<string>): void;
        static DisplayBanner(adSpaceId: string, position?: BannerPosition): void;
        static GetBannerHeight(adSpaceId: string, callBack: ((arg0: number) => void) | null): void;
        static HideBanner(adSpaceId: string): void;
        static IsLoaded(adSpaceId: string): boolean;
        static DisplayAd(adSpaceId: string): void;
        static SetUserTags(tags: Array<string> | NativeList<string>): void;
    }
    class AdsComponent extends Object {
        constructor();
        static readonly Instance: AdsComponent;
        Initialize(): void;
        Start(): void;
        Update(): void;
        OnPause(isPause: boolean): void;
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
        static Login(callback?: ((isLoggedIn: boolean, result: FacebookLoginResult) => void) | null, perms?: Array<string> | NativeList<string>): void;
        static FBShareLink(uri: string, contentTitle: string, contentDesc: string, picUri: string, onSucceeded?: ((arg0: string) => void) | null, onFailed?: (() => void) | null): void;
        static FeedShare(recipient: string, uri: string, linkName: string, linkCaption: string, linkDesc: string, picUri: string, mediaSource: string, onSucceeded?: ((arg0: string) => void) | null, onFailed?: (() => void) | null): void;
        static LogAppEvent(levelNum: number, logEventName: string, parameters?: Map<string, any> | NativeMap<string, any>): void;
    }
    class GoogleSDKTools extends Object {
        static readonly Instance: GoogleSDKTools;
        SignIn(): void;
    }
    class TSLocalNotificationExtension {
        static SendNotification(title: string, body: string, seconds: number): void;
        static SendRepeatsNotification(title: string, body: string, seconds: number, interval: number): void;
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
        static ContinuousHaptic(intensity: number, sharpness: number, duration: number, fallbackOldiOS?: HapticTypes, mono?: Behaviour, alsoRumble?: boolean, controllerID?: number, threaded?: boolean, fullIntensity?: boolean): void;
        static StopContinuousHaptic(alsoRumble?: boolean): void;
        static StopAllHaptics(alsoRumble?: boolean): void;
    }
    class ZendeskComponent extends Object {
        constructor();
        static readonly Instance: ZendeskComponent;
        Initialize(): void;
        Start(): void;
        Update(): void;
        OnPause(isPause: boolean): void;
        static GetInstance(): ZendeskComponent;
        SetZendeskActive(isActive: boolean): void;
    }
    class TSDataRowAdapter extends Object {
        constructor(rowDatas: Array<any> | NativeList<any>);
        readonly RowDatas: Array<any>;
    }
    class TSConfigExtension {
        static GetDataRowByUniqueID(dataTableName: string, uniqueID: any): TSDataRowAdapter;
        static GetDataTableAll(dataTableName: string): NativeList<TSDataRowAdapter>;
        static GetDataRowsBySqlCondition(dataTableName: string, sqlCondition: string): NativeList<TSDataRowAdapter>;
    }
    class StorageBase extends Object {
        readonly StorageKey: string;
        readonly IsUserDataModule: boolean;
        SendNotifyOnStorageContentChanged(): void;
        SerializeStorageData(): string;
        TrySerializeStorageData(serializedStorageData: Out<string>): boolean;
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
        InitializeUserStorage(userID: number): void;
        GetStorageByStorageKey(storageKey: string, storageContent?: string): StorageBase;
        CoverData(storageBase: StorageBase): void;
        Clear(): void;
        OverrideAccount(accountInfo: string, uid: number): void;
        OnGetUidCoverLocalData(): void;
        CoveDataUseNewAccountId(id: number): void;
        ForceSave(): void;
        SaveDataToRemote(): void;
        SaveDataToLocalOnGetDataFromSer(): void;
        SetLocalVer(num: bigint | number): void;
        SetLocalVerToZero(): void;
        ReduceLocalVersionData(num: bigint | number): void;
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
        static CheckCondition(nConditionID: number): boolean;
    }
    class PlayerPrefsComponent {
        static HasSetting(name: string): boolean;
        static RemoveSetting(name: string): boolean;
        static GetBool(name: string, fallback?: boolean): boolean;
        static SetBool(name: string, value: boolean): void;
        static GetInt(name: string, fallback?: number): number;
        static SetInt(name: string, value: number): void;
        static GetFloat(name: string, fallback?: number): number;
        static SetFloat(name: string, value: number): void;
        static GetString(name: string, fallback?: string): string;
        static SetString(name: string, value: string): void;
    }
    class AnimationCurveManager {
        static GetCurve(key: number): AnimationCurve;
        static GetUICurve(key: number): AnimationCurve;
        static AddCurveA(c: Partial<AnimationCurve>): void;
        static AddCurveB(c: Partial<AnimationCurve>): void;
        static AddCurveC(c: Partial<AnimationCurve>): void;
    }
    class TweenExtensions {
        static TweenPosition(transform: Transform, dstPosiiton: Vector3, duration: number, completedCallback: (() => void) | null, onStartCallback: (() => void) | null, delayTime: number): void;
    }
    class PathTweenExtensions {
        static KeepRotaion(doPathTweener: Tween): Tween;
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
        Play(targetPos: Vector3, speed: number, isLocal: boolean, callback: (() => void) | null): void;
        PlayDefault(targetPos: Vector3, callback: (() => void) | null): void;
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
        static Make(parentUIComponentID: number, uiComponentMediatorId: number, child: string): number;
        static Make(sceneObject: SceneObject, uiComponentMediatorId: number, child: string): number;
        static MakeBySceneObjectId(sceneObjectId: number, uiComponentMediatorId: number): number;
        static MakeChildByIndex(parentUIComponentID: number, uiComponentMediatorId: number, childIndex: number, childPath: string): number;
        static GetGameUIComponentInChildren(parentUIComponentID: number, uiComponentMediatorId: number): number;
        static GetGameUIComponentInParent(uiComponentID: number, uiComponentMediatorId: number): number;
        static Destroy(uiComponentId: number): void;
        static GetUIComponentSceneObject(uiComponentUniqueId: number): SceneObject;
        static GetGameUIComponentOwnerId(uiComponentID: number): number;
        static GetGameUIComponentTransformId(uiComponentID: number): number;
        static GetUIComponentTypeByMediatorID(tsuiComponentMediatorId: number): NativeClass;
        static Clone(srcGameUIComponentId: number): number;
        static MakeCollectionItemTemplate(uiCollectionComponent: number, templateName: string): number;
        static SetParent(uiComponentId: number, tran: Transform, worldPositionStays?: boolean): void;
        static GetParent(uiComponentId: number): Transform;
        static ChildCount(uiComponentId: number): number;
        static SetSiblingIndex(uiComponentId: number, index: number): void;
        static GetSiblingIndex(uiComponentId: number): number;
        static GetChild(uiComponentId: number, index: number): Transform;
        static SetChildren(uiComponentId: number, isShow: boolean): void;
        static SetParentActive(uiComponentId: number, isActive: boolean): void;
        static SetUINeverGray(uiComponentId: number, isGray: boolean): void;
        static SetEnable(uiComponentId: number, isEnable: boolean): void;
        static GetEnable(uiComponentId: number): boolean;
        static IsActiveAndEnabled(uiComponentId: number): boolean;
        static SetInteractable(gameButtonComponentID: number, value: boolean): void;
        static GetInteractable(gameButtonComponentID: number): boolean;
        static GetUIDepth(uiComponentId: number): number;
        static SetUIDepth(uiComponentId: number, depth: number): void;
        static GetOverrideSorting(uiComponentId: number): boolean;
        static SetOverrideSorting(uiComponentId: number, value: boolean): void;
        static GetWorldCamera(uiComponentId: number): Camera;
        static SetWorldCamera(uiComponentId: number, camera: Camera): void;
        static SetDisplayGroupShowIndex(uiComponentID: number, index: number): void;
        static SetDisplayGroupItemShowIndex(uiComponentID: number, index: number): void;
        static SetTransformPropertyIndex(uiComponentID: number, index: number): void;
        static Rect(rectTransformId: number): Rect;
        static SetAnchorMin(rectTransformId: number, x: number, y: number): void;
        static GetAnchorMin(rectTransformId: number): Vector2;
        static SetAnchorMax(rectTransformId: number, x: number, y: number): void;
        static GetAnchorMax(rectTransformId: number): Vector2;
        static SetAnchoredPosition(rectTransformId: number, x: number, y: number): void;
        static GetAnchoredPosition(rectTransformId: number): Vector2;
        static SetSizeDelta(rectTransformId: number, x: number, y: number): void;
        static GetSizeDelta(rectTransformId: number): Vector2;
        static SetPivot(rectTransformId: number, x: number, y: number): void;
        static GetPivot(rectTransformId: number): Vector2;
        static SetAnchoredPosition3D(rectTransformId: number, x: number, y: number, z: number): void;
        static GetAnchoredPosition3D(rectTransformId: number): Vector3;
        static SetOffsetMin(rectTransformId: number, x: number, y: number): void;
        static GetOffsetMin(rectTransformId: number): Vector2;
        static SetOffsetMax(rectTransformId: number, x: number, y: number): void;
        static GetOffsetMax(rectTransformId: number): Vector2;
        static ForceRebuildLayoutImmediate(rectTransformId: number): void;
        static SetLocalEulerAngles(rectTransformId: number, x: number, y: number, z: number): void;
        static SetPositionAndRotation(rectTransformId: number, x: number, y: number, z: number, angleX: number, angleY: number, angleZ: number): void;
        static SetText(id: number, text: string): void;
        static GetText(id: number): string;
        static GetPreferedWidth(id: number): number;
        static GetPreferedHeight(id: number): number;
        static SetTextColor(id: number, r: number, g: number, b: number, a: number): void;
        static SetTextColor(id: number, colorStr: string): void;
        static GetColor(id: number): Color;
        static SetFrontSize(id: number, frontSize: number): void;
        static GetFrontSize(id: number): number;
        static SetTextMaterial(id: number, materialName: string): void;
        static SetTextMaterial(id: number, material: Material): void;
        static SetTextWithEllipsis(id: number, value: string): void;
        static IsTextOutOfRange(id: number, value: string): boolean;
        static SetTextNumberChangeValue(id: number, text: string): void;
        static SetTextNumberChangeTo(id: number, targetNum: number, duration?: number, limitNum?: number): void;
        static SetTextNumberChangeEndCallback(id: number, endCallBack: (() => void) | null): void;
        static TextStatusChange(id: number, index: number): void;
        static SetMeshText(id: number, text: string): void;
        static GetMeshText(id: number): string;
        static SetFillAmount(id: number, fillAmount: number): void;
        static GetFillAmount(id: number): number;
        static SetNativeSize(id: number): void;
        static SetImageType(id: number, imgType: number): void;
        static SetImageColor(id: number, r: number, g: number, b: number, a?: number): void;
        static SetImageColor(id: number, colorStr: string): void;
        static GetImageColor(id: number): Color;
        static SetImageMaterial(id: number, name: string): void;
        static SetImageMaterial(id: number, material: Material): void;
        static SetScreenAdapt(id: number, uiRootWidth: number, uiRootHeight: number): void;
        static SetGray(id: number, isGray: boolean): void;
        static SetSprite(id: number, spriteAssetPath: string, finishCallBack?: (() => void) | null): void;
        static SetPopSolidColor(id: number): void;
        static SetSolidLerpFactor(id: number, value: number): void;
        static SetTexture(id: number, textureAssetPath: string, finishCallBack?: (() => void) | null): void;
        static SetTextureNativeSize(id: number): void;
        static SetSpriteRendererSize(id: number, x: number, y: number): void;
        static GetSpriteRendererSize(id: number): Vector2;
        static SetSpriteRendererColor(id: number, r: number, g: number, b: number, a: number): void;
        static GetSpriteRendererColor(id: number): Color;
        static SetSpriteRendererSortingOrder(id: number, order: number): void;
        static GetSpriteRendererSortingOrder(id: number): number;
        static SetRenderSprite(id: number, spriteAssetPath: string, finishCallBack?: ((arg0: number) => void) | null): void;
        static SetAlpha(id: number, alpha: number): void;
        static GetAlpha(id: number): number;
        static SetOutlineEffectColor(id: number, r: number, g: number, b: number, a: number): void;
        static GetOutlineEffectColor(id: number): Color;
        static SetOutLineEffectColor(id: number, colorStr: string): void;
        static SetShadowEffectColor(id: number, r: number, g: number, b: number, a: number): void;
        static GetShadowEffectColor(id: number): Color;
        static SetPadding(id: number, x: number, y: number, z: number, w: number): void;
        static GetPadding(id: number): Vector4;
        static AddOnClickListener(id: number, onClickCallback: ((arg0: number) => void) | null): void;
        static RemoveOnClickListener(id: number, onClickCallback: ((arg0: number) => void) | null): void;
        static RemoveAllOnClickListener(id: number): void;
        static ButtonOnClickInvoke(id: number): void;
        static AddOnToggleValueChangedCallback(id: number, onToggleValueChangedCallback: ((gameContentUIComponentID: number, toggleValue: boolean) => void) | null): void;
        static RemoveOnToggleValueChangedCallback(id: number, onToggleValueChangedCallback: ((gameContentUIComponentID: number, toggleValue: boolean) => void) | null): void;
        static RemoveAllOnToggleValueChangedCallback(id: number): void;
        static IsToggleOn(id: number): boolean;
        static SetIsOnWithoutNotify(id: number, value: boolean): void;
        static AddOnTextChangedCallback(id: number, onTextChangedCallback: ((arg0: number, arg1: string) => void) | null): void;
        static RemoveOnTextChangedCallback(id: number, onTextChangedCallback: ((arg0: number, arg1: string) => void) | null): void;
        static AddOnEndEditCallBack(id: number, onTextChangedCallback: ((arg0: number, arg1: string) => void) | null): void;
        static RemoveOnEndEditCallBack(id: number, onTextChangedCallback: ((arg0: number, arg1: string) => void) | null): void;
        static RemoveAllInputEventListeners(id: number): void;
        static GetInputText(id: number): string;
        static SetInputText(id: number, textContent: string): void;
        static GetInputTextComponent(id: number): Text;
        static SetMaxValue(id: number, maxValue: number): void;
        static GetMaxValue(id: number): number;
        static SetMinValue(id: number, minValue: number): void;
        static GetMinValue(id: number): number;
        static SetSliderValue(id: number, sliderValue: number): void;
        static GetSliderValue(id: number): number;
        static SetVerticalNormalizedPosition(id: number, verticalPos: number): void;
        static GetVerticalNormalizedPosition(id: number): number;
        static SetHorizontalNormalizedPosition(id: number, horizontalPos: number): void;
        static GetHorizontalNormalizedPosition(id: number): number;
        static SetVertical(id: number, isVertical: boolean): void;
        static GetVertical(id: number): boolean;
        static SetHorizontal(id: number, isHorizontal: boolean): void;
        static GetHorizontal(id: number): boolean;
        static AddScrollRectValueChangedCallback(id: number, callBack: ((gameContentUIComponentID: number, vec2x: number, vec2y: number) => void) | null): void;
        static RemoveScrollRectChangedCallback(id: number, callBack: ((gameContentUIComponentID: number, vec2x: number, vec2y: number) => void) | null): void;
        static RemoveAllScrollRectChangedCallback(id: number): void;
        static AddUIDragEvent(id: number, onDragCompleted: ((arg0: number) => void) | null): void;
        static RemoveUIDragEvent(id: number): void;
        static RemoveUIDragBeginEvent(id: number): void;
        static RemoveUIDragEndEvent(id: number): void;
        static AddUIDragBeginEvent(id: number, onDragBegin: ((arg0: number) => void) | null): void;
        static AddUIDragEndEvent(id: number, onDragEnd: ((arg0: number) => void) | null): void;
        static GetLayoutChildAlignment(id: number): TextAnchor;
        static SetLayoutChildAlignment(id: number, textAnchor: TextAnchor): void;
        static SetLayoutPadding(id: number, left: number, right: number, top: number, bottom: number): void;
        static GetLayoutPadding(id: number): Vector4;
        static SetLayoutSpacing(id: number, spacing: number): void;
        static GetLayoutSpacing(id: number): number;
        static SetChildForceExpandWidth(id: number, forceExpandWidth: boolean): void;
        static GetChildForceExpandWidth(id: number): boolean;
        static SetChildForceExpandHeight(id: number, forceExpand: boolean): void;
        static GetChildForceExpandHeight(id: number): boolean;
        static SetChildControlWidth(id: number, controlWidth: boolean): void;
        static GetChildControlWidth(id: number): boolean;
        static SetChildControlHeight(id: number, controlHeight: boolean): void;
        static GetChildControlHeight(id: number): boolean;
        static SetGridLayoutSpacing(id: number, spacingX: number, spacingY: number): void;
        static GetGridLayoutSpacing(id: number): Vector2;
        static SetGridLayoutCellSize(id: number, width: number, height: number): void;
        static GetGridLayoutCellSize(id: number): Vector2;
        static SetLayoutConstraintCount(id: number, count: number): void;
        static GetLayoutConstraintCount(id: number): number;
        static PlayAnimation(id: number, animationName: string): void;
        static StopAnimation(id: number): void;
        static SetOnAnimationOverCallBack(id: number, callback: ((arg0: number) => void) | null): void;
        static SetAnmationKeyFrameCallBack(id: number, callback: ((gameContentUIComponentID: number, intParam: number, stringParam: string) => void) | null): void;
        static SetIngeger(id: number, name: string, value: number): void;
        static SetTrigger(id: number, name: string): void;
        static SetBool(id: number, name: string, value: boolean): void;
        static SetLayerWeight(id: number, layerIndex: number, weight: number): void;
        static CrossFade(id: number, stateName: string, normalizedTransitionDuration: number): void;
        static PlayAnimator(id: number, stateName: string, layer?: number, normalizedTime?: number): void;
        static UpdateAnimator(id: number, deltaTime: number): void;
        static PlayCurrentAnimation(id: number): void;
        static SetOnAnimatorOverCallBack(id: number, callback: ((arg0: number) => void) | null): void;
        static SetAnimatorKeyFrameCallBack(id: number, callback: ((gameContentUIComponentID: number, intParam: number, stringParam: string) => void) | null): void;
        static PlayTimeLine(id: number): void;
        static GetState(id: number): number;
        static GetDuration(id: number): number;
        static GetTime(id: number): number;
        static SetTime(id: number, time: number): void;
        static SetSpeed(id: number, value: number, index?: number): void;
        static AddTimeLineStoppedCallback(id: number, callBack: ((arg0: number) => void) | null): void;
        static RemoveTimeLineStoppedCallback(id: number, callBack: ((arg0: number) => void) | null): void;
        static SetOnTimeLineOverCallBack(id: number, callback: ((arg0: number) => void) | null): void;
        static SetTimeLineKeyFrameCallBack(id: number, callback: ((gameContentUIComponentID: number, intParam: number, stringParam: string) => void) | null): void;
        static PlaySpineAnimation(id: number, animationName: string, isLoop: boolean, playAnimationCompletedCallback: ((arg0: number, arg1: string) => void) | null, removeCallBack: boolean): void;
        static AddStart(id: number, onValueChangeCallback: ((arg0: number, arg1: string) => void) | null): void;
        static RemoveStart(id: number, onValueChangeCallback: ((arg0: number, arg1: string) => void) | null): void;
        static AddComplete(id: number, onValueChangeCallback: ((arg0: number, arg1: string) => void) | null): void;
        static RemoveComplete(id: number, onValueChangeCallback: ((arg0: number, arg1: string) => void) | null): void;
        static AddEvent(id: number, onValueChangeCallback: ((gameContentUIComponentID: number, animationName: string, eventName: string) => void) | null): void;
        static RemoveEvent(id: number, onValueChangeCallback: ((gameContentUIComponentID: number, animationName: string, eventName: string) => void) | null): void;
        static SetSkeletonGraphic(id: number, photoID: number, callBack: ((arg0: number) => void) | null): void;
        static SetSpineColor(id: number, colorStr: string): void;
        static SetSpineColor(id: number, r: number, g: number, b: number, a: number): void;
        static LoadSkeletonDataAssetThenPlay(id: number, skeletonAssetDataPath: string, animationName: string, isLoop: boolean, initialSkinName: string): void;
        static SetAnimation(id: number, trackIndex: number, animationName: string, loop: boolean): void;
        static SetEmptyAnimation(id: number, trackIndex: number, mixDuration: number): void;
        static GetCurrentAnimationName(id: number, trackIndex: number): string;
        static SetSkin(id: number, name: string): void;
        static InitialSkinName(id: number, name: string): void;
        static Initialize(id: number, value: boolean): void;
        static SetSpinNativeSize(id: number): void;
        static SetNullSkeletonDataAsset(id: number): void;
        static GetIsNullSkeletonDataAsset(id: number): boolean;
        static PlayParticle(id: number): void;
        static PlayUIParticle(id: number): void;
        static StopUIParticle(id: number): void;
        static ClearUIParticle(id: number): void;
        static PauseUIParticle(id: number): void;
        static TweenCanvasGroupFade(id: number, start: number, end: number, duration: number, onStartCallback: ((arg0: number) => void) | null, onCompletedCallback: ((arg0: number) => void) | null, onUpdate: ((gameComponentId: number, sliderValue: number) => void) | null, ease?: Ease, delayTime?: number): void;
        static StopTweenCanvasGroupFade(id: number, complete?: boolean): void;
        static TweenImageFrade(id: number, start: number, end: number, duration: number, onStartCallback: ((arg0: number) => void) | null, onCompletedCallback: ((arg0: number) => void) | null, ease?: Ease, delayTime?: number): void;
        static TweenImageFillAmount(id: number, start: number, end: number, duration: number, onStartCallback: ((arg0: number) => void) | null, onCompletedCallback: ((arg0: number) => void) | null, onUpdateCallback: ((gameComponentId: number, sliderValue: number) => void) | null, ease?: Ease, delayTime?: number): void;
        static TweenSpriteRendererFade(id: number, endA: number, duration: number, onStartCallback: ((arg0: number) => void) | null, onCompletedCallback: ((arg0: number) => void) | null, ease?: Ease, delayTime?: number): void;
        static TweenReckMask2DPadding(id: number, start: number, end: number, duration: number, onStart: ((arg0: number) => void) | null, onComplete: ((arg0: number) => void) | null): void;
        static TweenHorizontalScrollRect(id: number, start: number, end: number, durtion: number, onStart: ((arg0: number) => void) | null, onComplete: ((arg0: number) => void) | null, ease?: Ease, delayTime?: number): void;
        static TweenVertivalScrollRect(id: number, start: number, end: number, durtion: number, onStart: ((arg0: number) => void) | null, onComplete: ((arg0: number) => void) | null, ease?: Ease, delayTime?: number): void;
        static TweenSliderValue(id: number, begin: number, end: number, duration: number, onCompletedCallback: ((gameComponentId: number, sliderValue: number) => void) | null, onTweenerUpdateCallback: ((gameComponentId: number, sliderValue: number) => void) | null, delayTime?: number, ease?: Ease): void;
        static TweenTxtNumberJump(id: number, start: number, end: number, duration: number, onStartCallback: ((arg0: number) => void) | null, onCompletedCallback: ((arg0: number) => void) | null, ease?: Ease, delayTime?: number): void;
        static TweenTxtNumberJumpFormat(id: number, start: number, end: number, duration: number, strForma: string, onStartCallback: ((arg0: number) => void) | null, onCompletedCallback: ((arg0: number) => void) | null, ease?: Ease, delayTime?: number): void;
        static TweenAmation(uiComponentID: number, duration: number, valueString: string, onCompletedCallback: ((arg0: number) => void) | null): void;
        static HasAnimationPlaying(id: number): boolean;
        static DOComplete(id: number): void;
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
        constructor(a: number, b: number, c: number, d: number);
        constructor(a: number, b: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
    }
    class Int5 extends Object {
        constructor(field1: number, field2: number, field3: number, field4: number, field5: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
        field5: number;
    }
    class Int6 extends Object {
        constructor(field1: number, field2: number, field3: number, field4: number, field5: number, field6: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
        field5: number;
        field6: number;
    }
    class Int7 extends Object {
        constructor(field1: number, field2: number, field3: number, field4: number, field5: number, field6: number, field7: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
        field5: number;
        field6: number;
        field7: number;
    }
    class Float2 extends Object {
        constructor(field1: number, field2: number);
        field1: number;
        field2: number;
    }
    class Float3 extends Object {
        constructor(field1: number, field2: number, field3: number);
        field1: number;
        field2: number;
        field3: number;
    }
    class Float4 extends Object {
        constructor(field1: number, field2: number, field3: number, field4: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
    }
    class Float5 extends Object {
        constructor(field1: number, field2: number, field3: number, field4: number, field5: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
        field5: number;
    }
    class Float6 extends Object {
        constructor(field1: number, field2: number, field3: number, field4: number, field5: number, field6: number);
        field1: number;
        field2: number;
        field3: number;
        field4: number;
        field5: number;
        field6: number;
    }
    class Float7 extends Object {
        constructor(field1: number, field2: number, field3: number, field4: number, field5: number, field6: number, field7: number);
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
        static SetSprite(uiImageComponent: Image, spriteAssetPath: string, finishCallBack?: (() => void) | null): void;
        static SetSprite(spriterenderComponent: SpriteRenderer, spriteAssetPath: string, finishCallBack?: (() => void) | null): void;
        static SetRenderSprite(uiImageComponent: SpriteRenderer, spriteAssetPath: string, finishCallBack?: (() => void) | null): void;
        static SetRawImageTexture(uiImageComponent: RawImage, spriteAssetPath: string, finishCallBack?: (() => void) | null): void;
        static SetSp(image: Image, sp: Sprite): void;
        static SetUrlSprite(image: Image, url: string, callback?: ((arg0: boolean) => void) | null): void;
        static SetUiMaterial(obj: SceneObject, materialPath: string, finishCallBack?: (() => void) | null): void;
        static OpenUI(uiName: string): void;
        static SetParticleSystemRender(t: Transform, layer: number): void;
        static RaycastPointScreenSceneObject(rayCastCamera: Camera, rayCastLayer: string, pos: Out<Vector3>): SceneObject;
        static LoadSkeletonDataAssetThenPlay(uiSpineComponent: SkeletonGraphic, skeletonAssetDataPath: string, animationName: string, isLoop: boolean, initialSkinName: string): void;
        static SetParticleEmData(ps: ParticleSystem): void;
        static shakeTween: Tween;
        static TweenFloat(start: number, end: number, duration: number, onStartCallback: ((value: number) => void) | null, onCompletedCallback: ((value: number) => void) | null, onUpdateCallback: ((value: number) => void) | null, ease?: Ease, delayTime?: number): void;
        static DoShakePosition(trans: Transform, duration: number, delay: number, strength?: number, vibrato?: number, randomness?: number, loopNum?: number, easeCurve?: Ease): void;
        static FadeSkeletonGraphic(skeletonAnimation: SkeletonAnimation, dstColor: Color, fadeDuration: number, onCompleteCallback?: (() => void) | null): void;
        static FadeSkeletonGraphicImmediately(skeletonAnimation: SkeletonAnimation, dstColor: Color): void;
        static FadeSpriteImmediately(render: BrannockRenderLayerComponent, dstColor: Color): void;
        static FadeUIWidgetGraphic(rootObject: SceneObject, fadeDstColor: Color, fadeDuration: number, isEnableRayCast: boolean, onCompletedCallback?: (() => void) | null): void;
        static ResetUIWidgetGraphic(): void;
    }
    class Tween extends Object {
        IsActive(): boolean;
        IsPlaying(): boolean;
        Kill(complete?: boolean): void;
    }
    class OnAnimationClipOverCallBack extends Behaviour {
        callback: (() => void);
        keyFrameCallBack: ((animationEvent: AnimationEvent) => void);
        SetOnAnimationOverCallBack(callback: (() => void) | null): void;
        SetKeyFrameCallBack(callBack: ((animationEvent: AnimationEvent) => void) | null): void;
        OnAnimationOverCallBack(): void;
        OnKeyFrameCallBack(evt: Partial<AnimationEvent>): void;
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
        SaveRenderer(baseOrder: number): void;
        SaveSpriteRenderer(baseOrder: number): void;
        SaveRenderers(baseOrder: number): void;
        SaveParticleRenderer(baseOrder: number): void;
        SaveTrailRenderer(baseOrder: number): void;
        SaveTextRenderer(baseOrder: number): void;
        SaveSpriteMaskFontRenderer(baseOrder: number): void;
        SetSpriteRenderQueue(order: number): void;
        SetRendersQueue(order: number): void;
        SetParticleSystemRendererQueue(order: number): void;
        SetTrailRendererQueue(order: number): void;
        SetMeshTextRendererQueue(order: number): void;
        SetSpriteMaskFontRenderQueue(order: number): void;
        SetRenderQueue(order: number): void;
        SetSpriteRenderColor(color: Color): void;
        SetSprite(id: number): void;
    }
    class ClickPassEvent extends Behaviour {
        enabled: boolean;
        OnPointerClick(eventData: Partial<PointerEvent>): void;
    }
    class EnhanceCircleItem extends Behaviour {
        OriginalSiblingIndex: number;
        RealIndex: number;
        CenterOffSet: number;
        readonly OriLocalPosition: Vector3;
        UpdateScrollViewItems(x: number, y: number, depth: number, depthFactor: number, itemCount: number, scale: number): void;
        SetItemDepth(depth: number, depthFactor: number, itemCount: number): void;
        SetSelectState(isCenter: boolean): void;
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
        InitData(start: number, finished?: ((arg0: number) => void) | null, dragBegin?: (() => void) | null): void;
        UpdateEnhanceScrollView(value: number): void;
        SetHorizontalTargetItemIndex(item: EnhanceCircleItem): void;
        GetCurSelectingItem(): EnhanceCircleItem;
        OnBtnRightClick(): void;
        OnBtnLeftClick(): void;
        OnDragEnhanceViewBegin(delta: Vector2): void;
        OnDragEnhanceViewMove(delta: Vector2): void;
        OnDragEnhanceViewEnd(): void;
        DisableLerpTween(): void;
        static SortPosition(a: EnhanceCircleItem, b: EnhanceCircleItem): number;
    }
    class EmojiText extends Text {
        text: string;
        UseTextColor: boolean;
        readonly RealText: string;
    }
    class RectMask extends Graphic {
        IsRaycast: boolean;
        SetTarget(target: RectTransform): void;
        IsRaycastLocationValid(point: Vector2, camera: Camera): boolean;
    }
    class PathMapper {
        static getRoomPhotoByName(pRoomName: string | null): string;
        static getTaskIconByName(pTaskIconName: string | null): string;
        static getPhotoIconByName(pPhotoIconName: string | null): string;
        static getPhotoSpineByName(pPhotoName: string | null): string;
        static getStoryBackgroundByName(pBGName: string | null): string;
        static getNPCIconByID(_roleID: string | null): string;
        static getSkinIconByName(pSkinIconName: string | null): string;
        static getHeroineHeadSpinePath(pSkinName: string | null): string;
        static getRolePosterSpineByID(pRoleID: string | null, pIndex: number): string;
        static getRolePosterPicByID(pRoleID: string | null, pIndex: number): string;
        static getActivityPosterSpineByName(pPosterName: string | null): string;
        static getActivityPosterPicByName(pPosterName: string | null): string;
        static getCharacterRolePicByID(_roleID: string | null): string;
        static getSuitRoomIcon(_path: string | null, _color: string | null): string;
        static getSuitIcon(_path: string | null): string;
        static getMonopolyIcon(_iconName: string | null): string;
        static getDailySignIcon(_iconName: string | null): string;
        static getGiftBoxIcon(_iconName: string | null): string;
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
        Init(startIndex: number, colorName: string): void;
        InitColor(colorName: string): void;
        ChangeColor(colorName: string): void;
        GetIndex(offset: number): number;
        Broken(curIndex: number): void;
    }
    class BubbleTool extends Object {
        static readonly Instance: BubbleTool;
        SignIn(bubbleId: number, bubble: Transform): void;
        SetBubbleOnInsideCamera(bubbleId: number, bubble: Transform): void;
        GetWorldPos(bubbleId: number): Vector3;
    }
    class BubbleItem extends Behaviour {
        Close(): void;
    }
    class BubbleItemCtrl extends Behaviour {
        static Init(bubbleTemplate: SceneObject, parent: Transform, bubbleId: string, actorId: string): void;
        static ShowUIBubbleDialog(bubbleId: string, actorId: string): void;
        static ClossItem(item: BubbleItem): void;
        static DestoryAllItem(): void;
    }
    enum AnimationCurveType {
        None = 0,
        Normal = 1,
    }
    class BezierTools extends Object {
        static PlayBezier(target: SceneObject, startPos: Vector3, endPos: Vector3, during: number, delay: number, animationCurveType: AnimationCurveType, moveType: any, callback: (() => void) | null): void;
        static PlayBezier(target: SceneObject, startPos: Vector3, midPos: Vector3, endPos: Vector3, during: number, delay: number, SpeedCurve: Partial<AnimationCurve>, callback: (() => void) | null): void;
        static LogTest(): boolean;
    }
    class FlyItem extends Behaviour {
        Fly(iconPath: string, fromPos: Vector3, toPos: Transform, createNum: number, duration: number, interval: number, delta: number, callBack?: (() => void) | null, isParticle?: boolean): void;
        Fly(goodsId: number, fromPos: Vector3, toPos: Transform, createNum: number, duration: number, interval: number, delta: number, callBack?: (() => void) | null, isParticle?: boolean): void;
        static FlySkins(gos: Array<SceneObject> | NativeList<SceneObject>, toPos: Transform, duration: number, delta: number, PunchParam: number, callBack: (() => void) | null): void;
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
        Play(resume: boolean): void;
        Pause(): void;
        Stop(): void;
        Skip(): void;
        SetRunningTime(time: number): void;
    }
    enum SoundGroupType {
        UISound = 0,
        Music = 1,
    }
    class SoundParameter extends Object {
        constructor(key: string, isCutscene: boolean);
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
        static PlayUISound(key: string, isCutscene?: boolean): void;
        static PlayMusicSound(key: string, isCutscene?: boolean): void;
        static StopSound(key: string): void;
        PauseSound(key: string): void;
        static Add2SoundsDic(key: string, sound: SoundParameter): void;
        static Del2SoundsDic(key: string): void;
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
        PlayAnimation(animationName: string, fadeTime: number): void;
        PlayDefaultAnimation(): void;
        SetCurrentAnimationToEnd(): void;
        SetAnimationControllerActive(isActive: boolean): void;
    }
    class SceneActor extends Actor {
        constructor(obj: SceneObject);
        static SyncSceneActor(): void;
        static HideActorPartsForSceneActor(): SceneActor;
        RefreshSceneActorRenderQueue(): void;
    }
    class RoleController extends Object {
        constructor(riTrans: Transform, nameTextTextTrans: Transform, roleNameBgObjTrans: Transform, dialogPos: number, setDialogContent: ((arg0: string) => void) | null, clearDialogContent: (() => void) | null);
        static readonly ChangeDurationTime: number;
        Animating: boolean;
        HasRole(): boolean;
        Speak(tableDialog: DialogData, lastTableDialog?: DialogData, beginSpeakCall?: (() => void) | null): void;
        Out(outFinishCall?: (() => void) | null): void;
        Active(callBack?: (() => void) | null): void;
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
        GetSkinIdxList(skinId: number): NativeList<number>;
        GetSkinTotalCount(skinId: number): number;
        GetObjectByObjectKey(objId: string): ConfMapObj;
        GetSkinByObjectKey(objId: string): number;
        GetObjsBySkinId(skinId: number): NativeList<string>;
        GetPreviousMapObjKey(objId: string): string | null;
        GetTaskRelateMapObjIDs(taskId: number): NativeList<string>;
        GetRoomBySkinId(skinId: number): string;
        GetRoomByObjId(objId: string): string;
        GetAreaNameByRoomName(roomName: string): string | null;
        GetTaskWorldPos(taskId: number): Vector3;
        GetAllMapSkinID_BindSkinsIDDic(): NativeMap<number, Array<number>>;
        GetBindSkinsIDBySkinID(skinId: number): NativeList<number>;
    }
    class MapConst {
        static readonly OrchelMapPath: string;
        static readonly MapRootPath: string;
        static readonly MapDefaultRoot: string;
        static readonly MapActorPath: string;
        static readonly MapObjectPath: string;
        static readonly MapCutscenePath: string;
        static getMapRootPath(root: string): string;
        static getMapPath(root: string): string;
        static getActorPath(model: string): string;
        static getActorDirectoryPath(model: string): string;
        static getCutscenePath(name: string): string;
        static getPayTaskChapter(name: string): string;
        static getCutscenePathNew(name: string): string;
    }
    class MapManager {
        static MapInfo: StorageMapInfo;
        static StorageComponent: StorageComponent;
        static InitData(): void;
        static CheckIsUnlock(): void;
        static ResetFuShuMapSkin(): void;
        static OnTaskConfirmOverCallBack(taskId: number): void;
        static OnTaskConfirmOverCallBack(taskId: string): void;
        static HaveMapObj(objId: string): boolean;
        static UnlockMapObj(objId: string): void;
        static RemoveMapObj(objId: string): void;
        static LockMapObjByTaskID(taskIds: Array<number> | NativeList<number>): void;
        static CheckPostObjUnlock(objId: string): boolean;
        static GetSkinIndex(skinId: number): number;
        static GetSkinIndex(objId: string): number;
        static GetPreviousObjSelectingSkinIndex(skinId: number): number;
        static CanSelectSkin(skinId: number): boolean;
        static ChangeSkinIndex(skinId: number, index: number): void;
        static ChangeSkinIndex(objId: string, index: number): void;
        static GetSkinUnlockData(objId: string): number;
        static CheckSkinUnlock(skinId: number, index: number): boolean;
        static UnlockSkin(skinId: number, index: number): void;
        static UnlockSkin(objId: string, index: number): void;
        static SycnPreviousAdSkinState(objId: string): void;
        static viewRoot: MapViewRoot;
        static readonly isInMap: boolean;
        static IsMapLoadDone: boolean;
        static IsInViewModel: boolean;
        static DontResetSkinObjs: Array<string> | null;
        static readonly LongPressProBar: LongPressProBar;
        static EntryMap(root: MapViewRoot): void;
        static SetOnMapAndActorLoadDone(callback: (() => void) | null): void;
        static ExitMap(force?: boolean): void;
        static ExitMapWithDelay(): void;
        static clearMainActor(): void;
        static OnGetTaskData(): void;
        static RefreshAllMapObj(): void;
        static ShowActivityEntryByActivityType(kind: ActivityId): void;
        static HideActivityEntryByActivityType(kind: ActivityId): void;
        static RefreshActivityEntryByActivityType(kind: ActivityId): void;
        static DynamicMapIsInit(kind: ActivityId): boolean;
        static ShowLockRoom(): void;
        static HideLockRoom(): void;
        static showHalloweenMask(flag: boolean): void;
        static TrySyncSplitMapObjs(): void;
        static readonly mapCamera: Camera;
        static readonly camSize: number;
        static readonly camPos: Vector3;
        static readonly camLocalPos: Vector3;
        static camControl: boolean;
        static Zooming: number;
        static camLock: boolean;
        static CameraTargetSize: number;
        static LookAtPos(x: number, y: number, z: number, duration: number): void;
        static LookAtPosLockY(x: number, y: number, z: number, duration: number): void;
        static SetLookLocalPos(x: number, y: number, z: number, duration: number): void;
        static SetCamSize(size: number, duration: number): void;
        static LookSkin(skinStyleId: number): void;
        static LookSkin(skin: Partial<Triangle>): void;
        static LookSkin(skinId: number, index: number): void;
        static IsVisibleInMapCamera(x: number, y: number, z: number, margin: number): boolean;
        static GetMapScale(): number;
        static GetBigMapRoomPosition(roomId: number): Vector3;
        static SetSkin(skinStyleId: number, onDone?: (() => void) | null): void;
        static SetSkin(skinId: number, index: number, onDone?: (() => void) | null): void;
        static SetSkin(skin: Partial<Triangle>): void;
        static SetObjSkin(objId: string, index: number, onDone?: (() => void) | null): void;
        static SetSkin2Fade(skinId: number, index: number, fadeTime: number): void;
        static TestSetObjSkin(objId: string, index: number, fadeTime: number): void;
        static PreviewSkin(skinId: number, index: number): void;
        static PlaySkinAnim(skinId: number, animName: string): number;
        static PlayObjAnim(objId: string, animName: string): number;
        static SetMapObjectActive(roomId: string, objIds: Array<string> | NativeList<string>, isActive: boolean): void;
        static GetObjIds(taskId: number): NativeList<string>;
        static GetMapObjPosBaseTaskID(taskId: number): NativeList<Vector3>;
        static GetPosBaseObjId(taskId: number, objId: string): Vector3;
        static prepareCast(cutscene: Cutscene, isMain: boolean, onLoaded?: any, onFailed?: any): void;
        static CutsceneStart(cutscene: Cutscene, isMain: boolean): void;
        static CutsceneEnd(cutscene: Cutscene, isMain: boolean): void;
        static CheckLoadActor(show: boolean): void;
        static LoadActorSyc(show: boolean): void;
        static RefreshMapHeroActor(heroId: string, previousHeroId: string): void;
        static SetActorShowOrHide(actorId: string, show: boolean): void;
        static GetActor(actorId: string): Transform;
        static GetActorHead(actorId: string): Transform;
        static ChangeModel(id: string, modelId: string, loadedCall?: ((arg0: boolean) => void) | null): void;
        static ChangeModelAndSetReadyState(actorId: string, modelId: string): void;
        static UnloadActor(id: string): void;
        static UnLoadAllActor(): void;
        static SetAllActorObjState(show: boolean): void;
        static makeActorSpeakAtPos(id: string, position: Vector3, eulerAngles: Vector3, line?: string | null): void;
        static makeActorWander(id: string): void;
        static ShowAllActors(show: boolean): void;
        static ShowActorBubble(actorId: string, text: string): void;
        static PlayActorAnim(id: string, name: string, transition?: number, layer?: number): void;
        static PlayActorParticle(actorId: string): void;
        static MakeActorLookAtScreen(actorId: string): void;
        static PauseActorRandomCutscene(actorId: string, pause: boolean): void;
        static SetActorAgentState(id: string, state: boolean): void;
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
        SetAreaDataBySceneName(sceneName: string): void;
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
    class MC_TouchEvent extends Object {
        AddListener(listener: ((picked: SceneObject, position: Vector3) => void) | null): void;
        RemoveListener(listener: ((picked: SceneObject, position: Vector3) => void) | null): void;
        RemoveAllListeners(): void;
        Invoke(picked: SceneObject, position: Vector3): void;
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
        SetOrthographicSize(size: number, duration: number, canContrl?: boolean): void;
        SetOrthographicLimitSize(size: number): void;
        LookAtPos(x: number, y: number, z: number, duration: number): void;
        SetTargetLocal(x: number, y: number, z: number, duration: number): void;
        readonly CurCamera: Camera;
        readonly targetPosition: Vector3;
        readonly targetLocalPos: Vector3;
        readonly cameraPosition: Vector3;
        readonly cameraLocalPosition: Vector3;
        GetCameraFowardDir(): Vector3;
        GetCameraRightDir(): Vector3;
        WorldToScreenPoint(at: Vector3): Vector3;
        WorldToViewportPoint(at: Vector3): Vector3;
        readonly IsGuide: boolean;
        refreshBorder(): void;
        readonly onClickObject: MC_TouchEvent;
        readonly onTouchStart: MC_TouchEvent;
        readonly onTouchUp: MC_TouchEvent;
        readonly onDragStart: MC_TouchEvent;
        readonly onDragEnd: MC_TouchEvent;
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
        SetSelfActive(isActive: boolean): void;
    }
    class MapViewRoom extends MapView {
        RoomId: string;
        objects: Array<MapViewObject>;
        ResetSkins(): void;
        PreloadRoomSkin(): void;
        GetObj(objId: string): MapViewObject;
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
        InitActivityType(activityid: ActivityId): void;
        DestroyActivityType(activityid: ActivityId): void;
        RefreshActivityType(activityid: ActivityId): void;
        InitAllActivityType(): void;
        DestroyAllActivityType(): void;
        RefreshAllActivityType(): void;
        DynamicMapisInit(activityid: ActivityId): boolean;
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
        ReSetCamera(camera: MapCamera): void;
        UpdateNavMesh(asyncUpdate: boolean): void;
    }
    class IMapHouse extends Behaviour {
        GetHouseId(): number;
        RegisterToManager(): void;
        GetTransformPos(): Vector3;
        ChangeHouseState(state: MapHouseStateType): void;
    }
    class MapHouse extends IMapHouse {
        mapHouseStateType: MapHouseStateType;
    }
    class MapHouseManager extends Object {
        static readonly Instance: MapHouseManager;
        readonly HouseData: NativeList<IMapHouse>;
        RegisterHouesData(house: IMapHouse): void;
        GetHouseDataBaseConfId(id: number): IMapHouse;
        ChangeHouseState(houseID: number, state: MapHouseStateType): void;
    }
    class AreaBlockClickEvent extends Object {
        AddListener(listener: ((arg0: number) => void) | null): void;
        RemoveListener(listener: ((arg0: number) => void) | null): void;
    }
    class AreaBlock extends Behaviour {
        readonly clickEvent: AreaBlockClickEvent;
        setActive(pActive: boolean): void;
        setCurrent(pIsCurrent: boolean): void;
        onClick(): void;
    }
    class CameraSceneMapManager extends Object {
        static readonly Instance: CameraSceneMapManager;
        readonly mainCamera: Camera;
        isInObserveState: boolean;
        SetObserveState(isObserving: boolean): void;
        OnPointUp(gesture: Partial<Gesture>): void;
        EnterHouse(houseId: number): void;
        CalculateEnterRoomId(): number;
        Init(): void;
        IsPointReasonable(house: IMapHouse, length: number): boolean;
    }
    class OpenSetSkinUIEventArgs extends GameEventArgs {
        static readonly EventId: -1756481200;
        static Create(mapObjId: string, skinId: number): OpenSetSkinUIEventArgs;
        static Create(skinId: number, openType: string): OpenSetSkinUIEventArgs;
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
        InitData(): void;
        SetPosition(x: number, y: number, z: number): void;
        SetPro(amount: number): void;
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
        static SetNamePlayer(name: string): void;
        Init(): void;
        LoadAllRoom(): void;
        LoadAllRoomSync(): void;
        LoadAllRoomCallBack(): void;
        SetSelectHandler(): void;
        switchOldToNew(): void;
        Destroy(): void;
        GetMapViewRoomByRoomID(roomId: string): MapViewRoom;
        GetMapViewRoomByNum(number: number): MapViewRoom;
        IsAllRoomLoaded(): boolean;
        GetRoomLoadedCount(): number;
        GetMapAllRoomObjects(): Array<SceneObject>;
        SetSkin(skinId: number, skinIdx: number, loadSuccess?: (() => void) | null): void;
        SetSkin2Fade(skinId: number, skinIdx: number, fadeTime: number): void;
        SetObjSkin(objId: string, skinIdx: number, loadSuccess?: (() => void) | null): void;
        TestSetObjSkin(objId: string, skinIdx: number, fadeTime: number): void;
        PlayObjAnim(objId: string, animName: string): number;
        SetSkinAppear(skinID: number, callBack?: (() => void) | null): void;
        SetSkinSelected(skinID: number): void;
        SetMapObjectActive(roomID: string, objIds: Array<string> | NativeList<string>, isActive: boolean): void;
        ResetSkins(): void;
        CancelBlink(): void;
        DestroyObjByObjID(objID: string): void;
        DestroyObjByObjIDs(objIds: Array<string> | NativeList<string>): void;
        RefreshAllData(): void;
        ResetCameraPos(pWithAni?: boolean): void;
        SetCameraLookAt(): void;
        LookAtPos(x: number, y: number, z: number, duration: number): void;
        SetTargetLocal(x: number, y: number, z: number, duration: number): void;
        SetCameraSize(size: number, duration: number): void;
        GetTarget(): Transform;
        GetMapCameraTargetPos(): Vector3;
        GetMapForward(): Vector3;
        actorParent: Transform;
        actors: NativeMap<string, MapViewActor>;
        LoadMapActor(actorId: string, initShow: boolean, isShow?: boolean): void;
        LoadActorSync(actorId: string, initShow: boolean, isShow?: boolean): void;
        ChangeModel(actorId: string, modelId: string, loadedCall?: ((arg0: boolean) => void) | null): void;
        ChangeModelAndSetReadyState(actorId: string, modelId: string): void;
        UnLoadActor(actorId: string): void;
        UnLoadAllActor(): void;
        SetAllActorObjState(active: boolean): void;
        SetActorsActive(active: boolean): void;
        ActiveMapActors(isActive: boolean): void;
        RefreshAllMapActors(ignored?: string | null): void;
        GetActorHead(id: string): Transform;
        PlayActorAnim(id: string, name: string, transition?: number, layer?: number): void;
        isActorInScene(cutscene: Cutscene, id: string): boolean;
        prepareCast(cutscene: Cutscene, isMain: boolean): void;
        StartCutscene(cutscene: Cutscene, isMain: boolean): void;
        EndCutscene(cutscene: Cutscene, isMain: boolean): void;
        config: MapViewConfig;
        mapCamera: MapCamera;
        navMeshBuilder: Behaviour;
        ReSetCamera(camera: MapCamera): void;
        UpdateNavMesh(asyncUpdate: boolean): void;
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
    class IActor extends MapView {
        Init(dataID: string): void;
        UnLoad(): void;
        OnDestory(destoryDoneCallBack?: (() => void) | null): void;
        GetActorId(): string;
        SetActorTrsActive(active: boolean): void;
        SetRandomCutScene(cutSceneId: number, isSetPosIImm: boolean): void;
        SetActorMovingState(state: boolean): void;
    }
    class MapViewActor extends IActor {
        readonly state: EState;
        readonly modelName: string;
        CheckIsHeroActor(): boolean;
    }
    class CutsceneManager {
        static readonly PlayingCutscenes: NativeMap<string, Cutscene>;
        static MainCutsene: string | null;
        static isInMain: boolean;
        static mapSkinEFCache: SceneObject;
        static Play(name: string | null, isResume?: boolean, runningTime?: number, callback?: ((cutscene: Cutscene) => void) | null): void;
        static PreWarm(name: string): void;
        static Replay(name: string): void;
        static IsInGame(): boolean;
        static IsPlaying(name: string): boolean;
        static Stop(): void;
        static Pause(): void;
        static Resum(): void;
        static StopAll(): void;
        static clearAll(): void;
        static SetMapChangingSkinBlinkEF(effect: SceneObject): void;
        static TryShowMapSkinBlinkEF(): void;
        static GetCutsceneFilterMapActors(name: string): NativeList<string>;
        static Init(): void;
        static SetLockRoomActive(active: boolean): void;
        static OnActorLoadDone(actor: MapViewActor): void;
        static OnActorLoadFail(actorId: string): void;
    }
    class RandomCutSceneManager extends Object {
        static readonly Instance: RandomCutSceneManager;
        map_AreaID_taskID: NativeMap<number, number>;
        OnTaskGetRewardDone(taskId: string): void;
        GetRandomCutSceneTaskData(): Object;
        GetRandomCutSceneIds(): NativeList<number>;
        GetRandomCutSceneIdBaseActorId(actorId: string): number;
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
        static UICloseCallType(type: number): void;
        static readonly rootPath: string;
        static SetPlayerName(name: string): void;
        static DOAnchorPosY(rect: RectTransform, endY: number, duration: number, callback?: (() => void) | null): Tween;
        static DOFade(image: Image, endAlpha: number, duration: number, ease: number, callback?: (() => void) | null): Tween;
        static SetSkeletonGraphic(graphic: SkeletonGraphic, photoId: number, callback?: (() => void) | null): void;
        static SetTaskTipImage(image: Image, iconName: string): void;
        static getPhotoSpinePathByName(name: string): string;
        static getTaskIconByName(name: string): string;
        static getSkinIconByName(icon: string): string;
        static getRoomNameOfSkinIcon(icon: string): string;
        static getRootNameOfRoom(room: string): string;
    }
    class CounterManager extends Object {
        constructor();
        static readonly Instance: CounterManager;
        static readonly SignWatchAdSymbol: number;
        static HasRateShowSymbol: number;
        RegisterCounterId(id: number, defaultValue?: number): void;
        UnRegisterCounterId(id: number): boolean;
        IsExistCountId(id: number): boolean;
        TryGetCounterIdValue(id: number, num: Out<number>): boolean;
        GetCounterIdValue(id: number): number;
        GetCounterIdValueAndRegister(id: number, defaultValue?: number): number;
        SetCounterValue(id: number, targetValue: number): void;
        ChangeCounterValue(id: number, deltaValue: number): void;
        ChangeCounterValueAndRegister(id: number, delta: number, defaultValue?: number): void;
        ResetCounterValue(id: number): boolean;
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
        constructor(V1?: number, V2?: number, V3?: number);
        V1: number;
        V2: number;
        V3: number;
        ToString(): string;
    }
    class GoodsCountEventArgs extends GameEventArgs {
        static readonly EventId: -584398289;
        static Create(goodsID: number, count: number): GoodsCountEventArgs;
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
        GetGoodsCount(goodsId: number): number;
        IsEnough(goodsId: number, count: number): boolean;
        SetGoodsCount(goodsId: number, count: number, isSendToSev?: boolean): void;
        ChangeGoodsCount(goodsId: number, count: number, nChangeType: number, BIParams?: Array<string> | NativeList<string>, pSuccessCallback?: ((arg0: boolean) => void) | null, isSendToSev?: boolean): void;
        ChangeGoodsCount(goodsData: string, nChangeType: number, BIParams?: Array<string> | NativeList<string>, pSuccessCallback?: ((arg0: boolean) => void) | null): void;
        ChangeGoodsCount(goodsDataList: Array<string> | NativeList<string>, nChangeType: number, BIParams?: Array<string> | NativeList<string>, pSuccessCallback?: ((arg0: boolean) => void) | null): void;
        ChangeGoodsCountNotSend(goodsId: number, count: number, nChangeType: number, BIParams?: Array<string> | NativeList<string>, pSuccessCallback?: ((arg0: boolean) => void) | null): void;
        readonly Life: number;
        readonly LifeCount: number;
        readonly LifeRecoverCD: number;
        RecoverFullLife(): void;
        GetLifeCDTimeStr(): string;
        GetTicketLifeCDTimeStr(): string;
        SetLifeRecoverCDTime(time: bigint | number): void;
        InitTimeLimitedInfo(): void;
        HasTimeLimitedGoods(goodsId: number): boolean;
        GetLimitedTime(goodsId: number): number;
        ClearPropTimeSpan(goodsId: number): void;
        GetLimitOnceGoods(goodsConfId: number): NativeList<number>;
        AddLimitOnceGoods(goodsConfId: number, count: number): void;
        RemoveLimitOnceGoodsByCount(goodsConfId: number, count: number): void;
        RemoveLimitOnceGoods(goodsConfId: number, timerSecond: number): void;
        UpdateLimitOnceGoodsCount(goodsConfId: number, nChangeType: number, BIParams?: Array<string> | NativeList<string>): number;
        ChangeLimitOnceGoodsRemainTime(goodsConfId: number, changeTimeSeconds: number, nChangeType: number, BIParams?: Array<string> | NativeList<string>): number;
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
        SaveGuide(groupId: number): void;
        readonly EquipedGoodsIdList: NativeList<number>;
        AddEquipedGoodsId(goodsId: number): void;
        readonly GotLevelFreePropAwardList: NativeList<number>;
        AddLevelFreePropAwardList(level: number): void;
        readonly BattlepassBoughtIds: NativeList<number>;
        SaveBattlepassBoughtIds(actyId: number): void;
        GetBubbbleCountBaseID(id: string): number;
        SetBubbbleCountBaseID(id: string, count: number): void;
        GetBubbleLastTimeAppearBaseID(id: string): number;
        SetBubbleLastTimeAppearBaseID(id: string, timeTamp: number): void;
        GetActivityStartTimeStamp(activityType: number): number;
        SetActivityStartTime(activityType: number, timeStamp: number): void;
        GetActivityData(key: number): number;
        SetActivityData(key: number, value: number): void;
        GetActivityDataBaseActivityType(activityType: string): string | null;
        SetActivityDataUseActivityType(activityType: string, data: string | null): void;
        GetActivityPayStageUseActivityType(activityType: string): string | null;
        SetActivityPayStageUseActivityType(activityType: string, data: string | null): void;
        RemoveEquipedGoodsId(goodsId: number): void;
        ClearEquipedGoodsIdList(): void;
        readonly HelpLifeList: NativeList<string | null>;
        SaveHelpList(arrHelpStr: Array<string | null> | NativeList<string | null>): void;
        readonly AdvancedUseLevelList: NativeMap<number, number>;
        SaveHellUseLevelList(id: number): void;
        IsInHellUseLevelList(id: number): boolean;
        ClearHellUseLevelList(): void;
        GetLimitBuyTimes(nStoreID: number): number;
        AddLimitBuyTimes(nStoreID: number): void;
        readonly IsBoughtProduct: boolean;
        MaxStorePrice(): number;
        readonly LimitOnceGoodsDic: NativeMap<number, NativeList<number>>;
        readonly ActivityData: NativeMap<number, number>;
        HasActivityKey(key: number): boolean;
        readonly ChatData: NativeMap<string, string | null>;
        HasChatData(uid: string): boolean;
        GetChatData(uid: string): string | null;
        SaveChatData(uid: string, content: string | null): void;
        DeleteChatData(uid: string): void;
        GetAllChatKeys(): Array<string>;
        readonly ContactList: NativeList<string | null>;
        GetChatContactList(): Array<string | null>;
        AddToContactList(content: string | null): void;
        RefreshContactList(newArray: Array<string | null> | NativeList<string | null>): void;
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
        GetMoneyByTaskCurrencyType(currencyType: number): number;
        getRoomNameOfSkinIcon(pIconName: string): string;
        AddSkin(skinId: number, skinIndex: number, source: any): void;
        AddSkin(SkinStyleId: number, action: any, source: any): void;
        ChangeGoodsCount(goodsId: number, count: number, nChangeType: number, params?: Array<string> | NativeList<string>, callback?: ((arg0: boolean) => void) | null, isSendToSev?: boolean): void;
        ChangeGoodsCount(goodsData: string, nChangeType: number, params?: Array<string> | NativeList<string>, callback?: ((arg0: boolean) => void) | null): void;
        ChangeGoodsCount(goodsDataList: Array<string> | NativeList<string>, nChangeType: number, params?: Array<string> | NativeList<string>, callback?: ((arg0: boolean) => void) | null): void;
        Initilize(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        SetGoodsCount(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        ChangeGoodsCountWithFly(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        AddProfile(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        changeFortune(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        AddPaidCutScene(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        AddDress(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        AddBattlePass(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        AddChapter(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        SetSkin(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        TipAdRecord(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        IsExistProfile(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): boolean;
        ExistPaidCutScene(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): boolean;
        IsExistPaidCutScene(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): boolean;
        IsExistPaidCutSceneByTaskType(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): boolean;
        HasBuyBattlePass(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): boolean;
        HasBuyChapter(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): boolean;
        HasSkin(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): boolean;
        HasAvatar(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): boolean;
        IsSetSkin(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): boolean;
        GetGoodsCount(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): number;
        GetPayCutSceneMaxLevels(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): number;
        GetGoodsIDByTaskCurrencyType(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): number;
        getPayCountInSevenDays(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): number;
    }
    class RoomAwardInfo extends Object {
        Initilize(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        ReceiveGift(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        getFinishedRoomId(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): string;
    }
    class ChapterAwardInfo extends Object {
        GetActiveAwards(): NativeList<number>;
        Initilize(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
        ReceiveGift(ignored1?: any, ignored2?: any, ignored3?: any, ignored4?: any, ignored5?: any, ignored6?: any): void;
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
        static SetDecorator(renderer: SpriteRenderer, mask: number): void;
        static SetBulbObs(renderer: SpriteRenderer, mask: number): void;
        static SetElementProfile(renderer: SpriteRenderer, key: number): void;
    }
    enum FlyEntityMode {
        InnerLevelCollect = 0,
        FlyToTopBar = 1,
        InnerLevelProp = 2,
    }
    class EntityData extends Object {
        constructor(entityID: number, entityTypeID: number);
        readonly EntityID: number;
        readonly EntityTypeID: number;
        Position: Vector3;
        Rotation: Quaternion;
        Scale: Vector3;
    }
    class EffectEntityData extends EntityData {
        constructor(entityID: number, entityTypeID: number);
        LifeTime: number;
    }
    class FlyEntityData extends EntityData {
        constructor(entityID: number, entityTypeID: number, flyTime: number, originPos: Vector3, targetPos: Vector3, flyEntityMode: FlyEntityMode, finishCall: (() => void) | null);
        SetEffectEnable(enable: boolean): void;
        FlyTime: number;
        OriginPos: Vector3;
        TargetPos: Vector3;
        LifeTime: number;
        _flyTime: number;
        _originPos: Vector3;
        _targetPos: Vector3;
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
        SetTarget(target: Transform, delay: number, callback: (() => void) | null): void;
        SwitchTarget(target: Transform): void;
    }
    class PlaneComponent extends Behaviour {
        anim: Animator;
        SkeletalAnimation: SkeletonAnimation;
        EffectSceneObject: SceneObject;
        PlayAnim(name: string, layer?: number, normalizedTime?: number): void;
        FireAnim(name: string): void;
        SetTarget(target: Transform, delay: number, callback: (() => void) | null): void;
        SwitchTarget(target: Transform): void;
    }
    class EntityExtension {
        static PrewarmEffect(effectAssetPath: string, groupName?: string): number;
        static PreWarmCount(): number;
        static ReleaseAllUnused(groupName?: string): void;
        static ShowEffect(effectAssetPath: string, position: Vector3, rotation: Vector3, scale: Vector3, lifeTime: number): number;
        static ShowEffect(effectAssetPath: string, x: number, y: number, z: number, lifeTime: number): number;
        static ShowEffect(effectAssetPath: string, x: number, y: number, z: number, angleX: number, angleY: number, angleZ: number, lifeTime: number): number;
        static ShowLockOnEffect(effectAssetPath: string, pos: Vector3, angle: Vector3, scale: Vector3, lifeTime: number, delay: number, target: Transform, targetPos: Vector3, callback: (() => void) | null): number;
        static ShowLockOnEffect(effectAssetPath: string, posX: number, PosY: number, PosZ: number, angleZ: number, target: Transform, lifeTime: number, delay: number, callback: (() => void) | null): number;
        static ShowLockOnEffect(effectAssetPath: string, posX: number, PosY: number, PosZ: number, target: Transform, lifeTime: number, delay: number, callback: (() => void) | null): number;
        static ShowLockOnEffect(effectAssetPath: string, posX: number, PosY: number, PosZ: number, targetPosX: number, targetPosY: number, targetPosZ: number, lifeTime: number, delay: number, callback: (() => void) | null): number;
        static ShowTrailEffect(effectAssetPath: string, position: Vector3, rotation: Vector3, scale: Vector3, lifeTime: number, targetPos: Vector3, flyTime: number): void;
        static ShowTrailEffect(effectAssetPath: string, sX: number, sY: number, sZ: number, lifeTime: number, tX: number, tY: number, tZ: number, flyTime: number): void;
        static ShowCommonTrailEffect(effectAssetPath: string, sX: number, sY: number, sZ: number, lifeTime: number, tX: number, tY: number, tZ: number, flyTime: number): void;
        static ShowCommonTrailEffect(effectAssetPath: string, position: Vector3, targetPos: Vector3, lifeTime: number, flyTime: number): void;
        static ShowTimingCollectionTrailEffect(effectAssetPath: string, sX: number, sY: number, sZ: number, targetTrs: (() => Vector3) | null, lifeTime: number, flyTime: number, onFlyDoneCallBack: (() => void) | null, onLiftDoneCallBack: (() => void) | null): void;
        static ShowBottleEffect(effectAssetPath: string, position: Vector3, rotation: Vector3, scale: Vector3, lifeTime: number): number;
        static ShowBottleEffect(effectAssetPath: string, x: number, y: number, z: number, lifeTime: number): number;
        static CloseBottle(entityId: number): void;
        static FlyEntityCommon(assetPath: string, originPos: Vector3, targetPos: Vector3, flyTime: number, flyMode: FlyEntityMode, flyOverCall: (() => void) | null, rotation: any, scale: any, lifeTime: number): void;
        static HideEffect(groupName: string): void;
        static HideEntity(id: number): void;
        static GC(): void;
        static FlyEntity(trans: Transform, targetX: number, targetY: number, targetZ: number, speed: number, delay: number, xID?: number, yID?: number, scaleID?: number, callback?: (() => void) | null): void;
        static FlyEntity(trans: Transform, speed: number, delay: number, curveX: Partial<AnimationCurve>, curveY: Partial<AnimationCurve>, curveScale: Partial<AnimationCurve>, flyOverCall: (() => void) | null): void;
        static FlyUICurve(trans: Transform, targetX: number, targetY: number, targetZ: number, speed: number, delay: number, xID?: number, yID?: number, scaleID?: number, callback?: (() => void) | null): void;
        static FlyEntityByTrans(trans: Transform, targetPos: Vector3, flyTime: number, flyMode: FlyEntityMode, delay: number, flyOverCall: (() => void) | null): void;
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
        static getDialogList(tGroupID: number, tNpcPostfix?: number): NativeList<DialogData>;
        static getDialogActorAnimList(heroID: number, tGroupID: number, actorId: string | null): NativeList<string>;
        static getDialogACList(ignored1: number, ignored2?: number): NativeList<string>;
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
        SetNextData(gameTasks: Array<IGameTask> | NativeList<IGameTask>): void;
        SetOnTaskDataChangeCallBack(stateChangeCallback: ((arg0: number) => void) | null, onProgressChangeCallBack: ((arg0: number) => void) | null): void;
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
        UpdateTask(taskID: number): void;
        OnGetRewardOver(taskID: number): void;
        OnConfirmOver(taskID: number): void;
        SetTaskAllDone(taskID: number): void;
        SetCostTaskDone(taskID: number): void;
        AddATask(taskID: number): void;
        GetATask(taskID: number): IGameTask;
        IsActiveTaskDone(taskID: number): boolean;
        CheckTaskIsDone(taskID: number): boolean;
        CheckTaskIsGetRewardDone(taskID: number): boolean;
        IsHaveGetRewardDoneTask(): boolean;
        GetGameTaskType(taskID: number): GameTaskStateType;
        GetLeftTaskCount(): number;
        TaskCostTime(gameTaskId: number): bigint;
        GetProcessingTaskIDs(): Array<IGameTask>;
        GetProcessingTaskIDs_mainTask(): Array<IGameTask>;
        GetProcessingTaskIDs_triggerTask(): Array<IGameTask>;
        static GetNowTaskInfo(): NativeList<number>;
        IsAllTaskOver(): boolean;
        GetChapterId(): number;
        SetOnTaskCallBack(gameTaskStateType: CallBackInvokeType, callback: ((arg0: string) => void) | null, isDelAfterUse: boolean): void;
        RemoveTaskChangeCallBack(gameTaskStateType: CallBackInvokeType, callback: ((arg0: string) => void) | null, isDelAfterUse: boolean): void;
        RemoveTaskCallBack(gameTaskStateType: CallBackInvokeType, isRemoveDelCallBack: boolean, isRemoveNotDelCallBack: boolean): void;
        OnTaskStateChange(gameTaskStateType: CallBackInvokeType, parms: string): void;
        GetTaskData(): boolean;
        Init(): void;
        Init(chapterId: number, open: Array<number> | NativeList<number>, completed: Array<number> | NativeList<number>, rewarded: Array<number> | NativeList<number>, builds: Map<number, bigint> | NativeMap<number, bigint>, isAlldone: boolean, triggerDone: Array<number> | NativeList<number>): void;
        InitWhitFirstTask(): void;
        OnTaskLocalDataChange(isSendMessage: boolean): void;
        SetLocalDataBaseSerData(): void;
        SetCurChapterDoneTask(): void;
        UpdateTaskInfoOnChapterDone(): void;
        ClearLocalData(): void;
        static SetNowTaskInfo(temp: Array<number> | NativeList<number>, taskstateType?: Array<GameTaskStateType> | NativeList<GameTaskStateType>): void;
        SetNowTaskId(areaID: number, taskID: number): boolean;
        ResetDoneTaskBaseNowTaskID(): void;
        ResetTriggerDoneTaskBaseNowTaskId(): void;
        PrintTest(): void;
    }
    class ChapterManager extends Object {
        static readonly Instance: ChapterManager;
        SetOnChapterDoneCallBack(callback: (() => void) | null): void;
    }
    class ChooseDataGroupManager extends Object {
        constructor();
        static readonly Instance: ChooseDataGroupManager;
        static chooseGroupDatas: NativeMap<number, NativeList<number>>;
        GetDataBaseGroup(groupID: number): NativeList<number>;
    }
    class DebugOptions extends Object {
        constructor();
        static readonly Current: DebugOptions;
        add_PropertyChanged(added: ((sender: Object, propertyName: string) => void) | null): void;
        remove_PropertyChanged(gone: ((sender: Object, propertyName: string) => void) | null): void;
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
        CheckAndGoOn(callback: (() => void) | null, isFromTaskBoard: boolean, step: AutoFromStep, delay: number, type: AutoType): void;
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
