import { code39Bars } from './code39';

export interface Code39BarcodeProps {
  value: string;
  height?: number;
  narrow?: number;
  wide?: number;
}

/** The value as Code 39 bars, printed under them as passed in. */
export function Code39Barcode({ value, height = 44, narrow = 2, wide = 6 }: Code39BarcodeProps) {
  const { bars, width } = code39Bars(value, narrow, wide);
  return (
    <svg width="100%" viewBox={`0 0 ${width} ${height + 18}`} preserveAspectRatio="none" role="img" aria-label={`Return barcode ${value}`}>
      <rect x={0} y={0} width={width} height={height} fill="#fff" />
      {bars.map((bar) => (
        <rect key={bar.x} x={bar.x} y={0} width={bar.width} height={height} fill="#000" />
      ))}
      <text x={width / 2} y={height + 14} textAnchor="middle" fontSize={12} fontFamily="ui-monospace, SFMono-Regular, Menlo, Consolas, monospace" fill="#0f172a">
        {value}
      </text>
    </svg>
  );
}
