import { useId } from 'react';

// Where the logo's square mark ends and its name begins, in the logo's own units (829 × 266).
const LOGO_WIDTH = 829;
const LOGO_HEIGHT = 266;
const MARK_END = 248;

interface ProductLogoProps {
  /** On a dark surface the name is drawn white; the mark keeps its colours (a filter on the whole picture would blank it). */
  onDark?: boolean;
  className?: string;
  src?: string;
}

/** The product logo, named "Quillmarsh" for assistive technology. */
export function ProductLogo({ onDark = false, className = '', src = '/logo.svg' }: ProductLogoProps) {
  const id = useId();
  if (!onDark) return <img src={src} alt="Quillmarsh" className={className} draggable={false} />;
  return (
    <svg role="img" aria-label="Quillmarsh" viewBox={`0 0 ${LOGO_WIDTH} ${LOGO_HEIGHT}`} className={className}>
      <defs>
        <clipPath id={`${id}-mark`}>
          <rect width={MARK_END} height={LOGO_HEIGHT} />
        </clipPath>
        <clipPath id={`${id}-name`}>
          <rect x={MARK_END} width={LOGO_WIDTH - MARK_END} height={LOGO_HEIGHT} />
        </clipPath>
        <filter id={`${id}-white`}>
          <feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0" />
        </filter>
      </defs>
      <image href={src} width={LOGO_WIDTH} height={LOGO_HEIGHT} clipPath={`url(#${id}-mark)`} />
      <image href={src} width={LOGO_WIDTH} height={LOGO_HEIGHT} clipPath={`url(#${id}-name)`} filter={`url(#${id}-white)`} />
    </svg>
  );
}
