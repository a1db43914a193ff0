import { imageSrcSet, imageUrlForWidth } from '../model/imageUrls';

const DEFAULT_SIZES = '(max-width: 620px) 50vw, (max-width: 1180px) 33vw, 25vw';

interface StorefrontImageProps {
  url: string;
  alt: string;
  width?: number;
  sizes?: string;
  className?: string;
  eager?: boolean;
}

/** A photo at the width it is shown, with larger variants for dense screens when the CDN serves it. */
export function StorefrontImage({ url, alt, width = 800, sizes = DEFAULT_SIZES, className, eager = false }: StorefrontImageProps) {
  const srcSet = imageSrcSet(url);
  return (
    <img
      src={imageUrlForWidth(url, width)}
      srcSet={srcSet}
      sizes={srcSet ? sizes : undefined}
      alt={alt}
      className={className}
      loading={eager ? 'eager' : 'lazy'}
      decoding="async"
    />
  );
}
