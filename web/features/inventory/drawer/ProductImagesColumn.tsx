import { ImageOff, ImagePlus, Star, X } from 'lucide-react';
import { useRef } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { ProductImageEntry } from '../api/ProductsService';
import { ImageWithFallback } from '../../../core/ui/ImageWithFallback';
import { MAX_PRODUCT_IMAGES } from '../model/productLimits';
import { PRODUCT_IMAGE_TYPES } from './chooseImageFiles';

export interface ProductImagesColumnProps {
  images: readonly ProductImageEntry[];
  error: string;
  onFiles: (files: File[]) => void;
  onOpen: (index: number) => void;
  onMakePrimary: (index: number) => void;
  onRemove: (index: number) => void;
}

/** The product's images, primary first, with the picker for more. */
export function ProductImagesColumn({ images, error, onFiles, onOpen, onMakePrimary, onRemove }: ProductImagesColumnProps) {
  const { t } = useT('inventory');
  const picker = useRef<HTMLInputElement>(null);
  const pick = () => picker.current?.click();

  return (
    <div className="product-upload">
      {images.length === 0 ? (
        <button type="button" className="product-upload-box" onClick={pick}>
          <ImagePlus size={22} aria-hidden="true" />
          <strong>{t('drawer.images.upload')}</strong>
          <small>{t('drawer.images.types')}</small>
        </button>
      ) : (
        <div className="product-image-grid">
          {images.map((image, index) => {
            const n = index + 1;
            return (
              <div key={image.url} className={index === 0 ? 'product-image-tile is-primary' : 'product-image-tile'}>
                <button type="button" className="product-image-open" aria-label={t('drawer.images.view', { n })} onClick={() => onOpen(index)}>
                  <ImageWithFallback
                    src={image.url}
                    alt={t('drawer.images.alt', { n })}
                    fallback={<ImageOff size={20} aria-label={t('drawer.images.unavailable')} />}
                  />
                </button>
                {index === 0 ? (
                  <span className="product-image-primary-badge">
                    <Star size={11} aria-hidden="true" />
                    {t('drawer.images.primary')}
                  </span>
                ) : (
                  <button
                    type="button"
                    className="product-image-make-primary"
                    title={t('drawer.images.makePrimary')}
                    aria-label={t('drawer.images.makePrimaryLabel', { n })}
                    onClick={() => onMakePrimary(index)}
                  >
                    <Star size={11} aria-hidden="true" />
                  </button>
                )}
                <button type="button" className="product-image-remove" aria-label={t('drawer.images.remove', { n })} onClick={() => onRemove(index)}>
                  <X size={11} aria-hidden="true" />
                </button>
              </div>
            );
          })}
          {images.length < MAX_PRODUCT_IMAGES && (
            <button type="button" className="product-image-add" aria-label={t('drawer.images.addMore')} onClick={pick}>
              <ImagePlus size={18} aria-hidden="true" />
              <small>{t('drawer.images.add')}</small>
            </button>
          )}
        </div>
      )}
      <p className="product-image-count">
        {t('drawer.images.count', { count: images.length, max: MAX_PRODUCT_IMAGES })}
        {images.length >= 2 && t('drawer.images.firstIsPrimary')}
      </p>
      <input
        ref={picker}
        type="file"
        hidden
        multiple
        accept={PRODUCT_IMAGE_TYPES.join(',')}
        onChange={(event) => {
          const files = [...(event.target.files ?? [])];
          // Cleared, so the same file can be chosen again.
          event.target.value = '';
          if (files.length > 0) onFiles(files);
        }}
      />
      {error && <p className="product-image-error">{error}</p>}
    </div>
  );
}
