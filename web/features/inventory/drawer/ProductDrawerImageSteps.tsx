import type { AiClient } from '../../../core/session/AiClient';
import { ProductImageViewer } from '../media/ProductImageViewer';
import type { Product } from '../model/Product';
import { ImagePreviewStep } from './ImagePreviewStep';
import type { useDrawerImages } from './useDrawerImages';

interface ProductDrawerImageStepsProps {
  images: ReturnType<typeof useDrawerImages>;
  ai?: AiClient;
  product?: Product;
}

/** Over the form: the full-size viewer of its images, and the preview of each photo still to be confirmed. */
export function ProductDrawerImageSteps({ images, ai, product }: ProductDrawerImageStepsProps) {
  const head = images.pending[0];
  return (
    <>
      {images.viewerIndex !== null && images.images.length > 0 && (
        <ProductImageViewer
          images={images.images.map((image) => image.url)}
          index={images.viewerIndex}
          onIndex={images.setViewerIndex}
          onClose={() => images.setViewerIndex(null)}
        />
      )}
      {head && (
        <ImagePreviewStep
          key={head.url}
          image={head}
          remaining={images.pending.length - 1}
          ai={ai}
          product={product}
          onConfirm={images.confirm}
          onDiscard={images.discardPending}
        />
      )}
    </>
  );
}
