import { Boxes, Eye } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { ImageWithFallback } from '../../../core/ui/ImageWithFallback';
import { ProductImageViewer } from '../media/ProductImageViewer';

export interface DrawerGalleryProps {
  name: string;
  images: string[];
  imageIndex: number;
  onImageIndex: (index: number) => void;
  viewerOpen: boolean;
  onViewerOpen: (open: boolean) => void;
}

export function DrawerGallery({ name, images, imageIndex, onImageIndex, viewerOpen, onViewerOpen }: DrawerGalleryProps) {
  const { t } = useT('inventory');
  const currentIndex = imageIndex >= 0 && imageIndex < images.length ? imageIndex : 0;
  const current = images[currentIndex];
  return (
    <div className="inventory-drawer-gallery">
      <div className="inventory-drawer-image">
        <ImageWithFallback src={current} alt={name} fallback={<Boxes size={40} role="img" aria-label={t('detail.imageUnavailable')} />} />
        <button
          type="button"
          className="inventory-drawer-image-view"
          aria-label={t('detail.viewImage')}
          title={t('detail.viewImage')}
          onClick={() => onViewerOpen(true)}
        >
          <Eye size={16} aria-hidden="true" />
        </button>
      </div>
      {images.length > 1 && (
        <div className="inventory-drawer-thumbs">
          {images.map((url, index) => (
            <button
              key={`${index}-${url}`}
              type="button"
              className={`inventory-drawer-thumb${index === currentIndex ? ' active' : ''}`}
              aria-label={t('detail.showImage', { n: index + 1 })}
              aria-pressed={index === currentIndex}
              onClick={() => onImageIndex(index)}
            >
              <img src={url} alt={`${name} ${index + 1}`} />
            </button>
          ))}
        </div>
      )}
      {viewerOpen && (
        <ProductImageViewer
          images={images}
          index={Math.min(imageIndex, images.length - 1)}
          onIndex={onImageIndex}
          onClose={() => onViewerOpen(false)}
        />
      )}
    </div>
  );
}
