import { useState, type ReactNode } from 'react';

export interface ImageWithFallbackProps {
  src?: string;
  alt?: string;
  fallback: ReactNode;
}

/** Shows the fallback for a missing image or one that failed to load; a new address is tried afresh. */
export function ImageWithFallback({ src, alt = '', fallback }: ImageWithFallbackProps) {
  const [failedSrc, setFailedSrc] = useState<string | null>(null);
  if (!src || failedSrc === src) return <>{fallback}</>;
  return <img src={src} alt={alt} onError={() => setFailedSrc(src)} />;
}
