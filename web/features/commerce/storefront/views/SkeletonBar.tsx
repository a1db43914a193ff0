/** A shimmering placeholder line while data loads. */
export function SkeletonBar({ width, className = '' }: { width?: string; className?: string }) {
  return <span className={`sf-skeleton sf-skeleton-bar ${className}`.trim()} style={width ? { width } : undefined} aria-hidden="true" />;
}
