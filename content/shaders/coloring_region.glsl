// A region of a colouring page: the colours painted into its own texture, wherever its shape lets them through.
uniform sampler2D _ColorTex;
// The region's rectangle in the world: its corner, then its size.
uniform vec4 _Area;

vec4 Shade() {
    vec2 painted = (position - _Area.xy) / _Area.zw;
    return Sample(_ColorTex, painted) * (Sample(_MainTex, uv).a * tint.a);
}
