import { useState } from 'react';
import type { ProductImageEntry } from '../api/ProductsService';
import { MAX_PRODUCT_IMAGES } from '../model/productLimits';
import { readAsDataUrl } from '../model/readAsDataUrl';
import { chooseImageFiles } from './chooseImageFiles';
import { moveToFront } from './moveToFront';

/** The drawer's images, the chosen photos waiting for their preview, and the viewer. */
export function useDrawerImages(initial: ProductImageEntry[]) {
  const [images, setImages] = useState<ProductImageEntry[]>(initial);
  const [pending, setPending] = useState<ProductImageEntry[]>([]);
  const [imageError, setImageError] = useState('');
  const [viewerIndex, setViewerIndex] = useState<number | null>(null);

  const choose = (files: File[]) => {
    const { kept, error } = chooseImageFiles(files, images.length + pending.length);
    setImageError(error);
    // Each file joins the queue when its reading completes, in whatever order that is.
    for (const file of kept) {
      void readAsDataUrl(file).then(
        (url) => setPending((queue) => [...queue, { url, file }]),
        () => undefined,
      );
    }
  };

  const confirm = (image: ProductImageEntry) => {
    setImages((list) => (list.length >= MAX_PRODUCT_IMAGES ? list : [...list, image]));
    setPending((queue) => queue.slice(1));
  };

  return {
    images,
    setImages,
    pending,
    imageError,
    viewerIndex,
    setViewerIndex,
    choose,
    confirm,
    discardPending: () => setPending((queue) => queue.slice(1)),
    remove: (index: number) => {
      setImages((list) => list.filter((_, at) => at !== index));
      setImageError('');
    },
    makePrimary: (index: number) => setImages((list) => moveToFront(list, index)),
    clear: () => {
      setImages([]);
      setPending([]);
      setImageError('');
      setViewerIndex(null);
    },
  };
}
