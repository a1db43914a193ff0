import { ImagePlus, X } from 'lucide-react';
import { useRef } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { AiClient } from '../../../core/session/AiClient';
import { useFocusTrap } from '../../../core/ui/useFocusTrap';
import type { ProductImageEntry } from '../api/ProductsService';
import { EnhanceImageControl } from '../enhance/EnhanceImageControl';
import type { Product } from '../model/Product';
import { readAsDataUrl } from '../model/readAsDataUrl';

export interface ImagePreviewStepProps {
  image: ProductImageEntry;
  /** Images waiting after this one. */
  remaining: number;
  ai?: AiClient;
  product?: Product;
  onConfirm: (image: ProductImageEntry) => void;
  onDiscard: () => void;
}

/** One chosen photo, looked at before it joins the product's images; it may be enhanced first. */
export function ImagePreviewStep({ image, remaining, ai, product, onConfirm, onDiscard }: ImagePreviewStepProps) {
  const { t } = useT('inventory');
  const panelRef = useRef<HTMLDivElement>(null);
  useFocusTrap(panelRef, true, onDiscard);

  const addEnhanced = async (blob: Blob) => {
    const name = image.file instanceof File && image.file.name ? image.file.name : 'enhanced.png';
    const file = new File([blob], name, { type: blob.type || 'image/png' });
    onConfirm({ url: await readAsDataUrl(file), file });
  };

  return (
    <div
      className="product-image-editor"
      role="dialog"
      aria-modal="true"
      aria-label={t('drawer.preview.label')}
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onDiscard();
      }}
    >
      <div ref={panelRef} className="product-image-editor-panel">
        <header>
          <ImagePlus size={18} aria-hidden="true" />
          <div>
            <h3>{t('drawer.preview.title')}</h3>
            <p>
              {t('drawer.preview.intro')}
              {remaining > 0 && t('drawer.preview.waiting', { count: remaining })}
            </p>
          </div>
          <button type="button" aria-label={t('drawer.preview.discardLabel')} onClick={onDiscard}>
            <X size={18} aria-hidden="true" />
          </button>
        </header>
        <div className="product-image-editor-stage">
          <img src={image.url} alt={t('drawer.preview.alt')} />
        </div>
        {image.file && <EnhanceImageControl ai={ai} source={image.file} product={product} onEnhanced={addEnhanced} />}
        <footer>
          <button type="button" className="button button--secondary" onClick={onDiscard}>
            {t('drawer.preview.discard')}
          </button>
          <button type="button" className="button button--primary product-image-editor-add" onClick={() => onConfirm(image)}>
            {t('drawer.preview.add')}
          </button>
        </footer>
      </div>
    </div>
  );
}
