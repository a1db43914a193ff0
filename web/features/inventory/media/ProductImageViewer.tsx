import { ChevronLeft, ChevronRight, ImageOff, X } from 'lucide-react';
import { useEffect, useRef } from 'react';
import { createPortal } from 'react-dom';
import { useT } from '../../../core/i18n/useT';
import { useOverlayLayer } from '../../../core/section/useOverlayLayer';
import { ImageWithFallback } from '../../../core/ui/ImageWithFallback';
import '../../../styles/inventoryDetail.css';

export interface ProductImageViewerProps {
  /** At least one. */
  images: string[];
  index: number;
  onIndex: (index: number) => void;
  onClose: () => void;
}

/** The product's images over the whole page, one at a time, with wrap-around navigation. */
export function ProductImageViewer({ images, index, onIndex, onClose }: ProductImageViewerProps) {
  const { t } = useT('inventory');
  const closeRef = useRef<HTMLButtonElement>(null);
  const latest = useRef({ images, index, onIndex });
  latest.current = { images, index, onIndex };
  const count = images.length;
  const shown = Math.min(Math.max(index, 0), count - 1);

  // On the overlay stack, so the drawer underneath leaves Escape to the viewer, and the viewer to anything above it.
  useOverlayLayer(true, onClose, { anywhere: true });

  useEffect(() => {
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    closeRef.current?.focus();
    // Captured first, so the drawer underneath never sees the arrows that step through the images.
    const onKeyDown = (event: KeyboardEvent) => {
      const { images: list, index: at, onIndex: show } = latest.current;
      if (list.length < 2 || (event.key !== 'ArrowRight' && event.key !== 'ArrowLeft')) return;
      event.preventDefault();
      event.stopPropagation();
      const step = event.key === 'ArrowRight' ? 1 : -1;
      show((at + step + list.length) % list.length);
    };
    document.addEventListener('keydown', onKeyDown, true);
    return () => {
      document.removeEventListener('keydown', onKeyDown, true);
      if (previous && document.contains(previous)) previous.focus({ preventScroll: true });
    };
  }, []);

  const step = (by: number) => onIndex((shown + by + count) % count);

  return createPortal(
    <div
      className="product-image-viewer"
      role="dialog"
      aria-modal="true"
      aria-label={t('drawer.viewer.label')}
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <button ref={closeRef} type="button" className="product-image-viewer-close" aria-label={t('drawer.viewer.close')} onClick={onClose}>
        <X size={18} aria-hidden="true" />
      </button>
      {count > 1 ? (
        <button type="button" className="product-image-viewer-nav prev" aria-label={t('drawer.viewer.previous')} onClick={() => step(-1)}>
          <ChevronLeft size={22} aria-hidden="true" />
        </button>
      ) : (
        <span />
      )}
      <figure className="product-image-viewer-stage">
        <ImageWithFallback
          src={images[shown]}
          alt={t('drawer.images.alt', { n: shown + 1 })}
          fallback={<ImageOff size={48} role="img" aria-label={t('drawer.images.unavailable')} />}
        />
        <figcaption>
          {shown + 1} / {count}
          {shown === 0 ? t('drawer.viewer.primary') : ''}
        </figcaption>
      </figure>
      {count > 1 ? (
        <button type="button" className="product-image-viewer-nav next" aria-label={t('drawer.viewer.next')} onClick={() => step(1)}>
          <ChevronRight size={22} aria-hidden="true" />
        </button>
      ) : (
        <span />
      )}
    </div>,
    document.body,
  );
}
