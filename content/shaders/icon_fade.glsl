// A picture that turns into another as `_Progress` goes from 0 to 1.
uniform sampler2D _ToTex;
uniform float _Progress;

vec4 Shade() {
    return mix(Sample(_MainTex, uv), Sample(_ToTex, uv), clamp(_Progress, 0.0, 1.0)) * tint;
}
