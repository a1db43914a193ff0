import { useTranslation } from 'react-i18next';
import { PLACEHOLDER_PRODUCT_IMAGE } from './placeholderProductImage';
import { useDownloadedPicture } from './useDownloadedPicture';

interface ProductImageProps {
  src?: string;
  alt?: string;
  className?: string;
}

/** One product picture, or the placeholder when there is none or it cannot be loaded. */
export function ProductImage({ src, alt, className }: ProductImageProps) {
  const { t } = useTranslation();
  const picture = useDownloadedPicture(src);
  if (!src || picture.failed) {
    return <img src={PLACEHOLDER_PRODUCT_IMAGE} alt={alt?.trim() ? alt : t('image.defaultAlt')} className={className} />;
  }
  if (!picture.shown) return <div className={className} aria-hidden="true" />;
  return <img src={picture.shown} alt={alt ?? ''} className={className} onError={picture.markFailed} />;
}
