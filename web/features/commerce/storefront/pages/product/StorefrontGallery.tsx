import { ChevronLeft, ChevronRight, ImageOff } from 'lucide-react';
import { type KeyboardEvent, useState } from 'react';
import type { StorefrontImage as StorefrontImageRecord } from '../../api/StorefrontService';
import { StorefrontImage } from '../../views/StorefrontImage';

export function StorefrontGallery({ images, title }: { images: readonly StorefrontImageRecord[]; title: string }) {
  // The index belongs to one list of images: another list starts at the first image.
  const listKey = images.map((image) => image.url).join('\n');
  const [shown, setShown] = useState({ listKey, index: 0 });
  const index = shown.listKey === listKey ? shown.index : 0;
  const count = images.length;

  if (count === 0) {
    return (
      <div className="sf-gallery sf-gallery-empty" role="img" aria-label={`${title} has no images`}>
        <ImageOff size={40} aria-hidden="true" />
      </div>
    );
  }

  const current = Math.min(index, count - 1);
  const show = (next: number) => setShown({ listKey, index: (next + count) % count });
  const onKeyDown = (event: KeyboardEvent) => {
    if (count < 2) return;
    if (event.key === 'ArrowLeft') show(current - 1);
    else if (event.key === 'ArrowRight') show(current + 1);
    else return;
    event.preventDefault();
  };
  const main = images[current];

  return (
    <div className="sf-gallery" onKeyDown={onKeyDown}>
      <div className="sf-gallery-main">
        <StorefrontImage url={main.url} alt={main.alt} width={1200} sizes="(max-width: 900px) 100vw, 55vw" eager />
        {count > 1 && (
          <>
            <button type="button" className="sf-gallery-arrow sf-gallery-previous" aria-label="Previous image" onClick={() => show(current - 1)}>
              <ChevronLeft size={20} aria-hidden="true" />
            </button>
            <button type="button" className="sf-gallery-arrow sf-gallery-next" aria-label="Next image" onClick={() => show(current + 1)}>
              <ChevronRight size={20} aria-hidden="true" />
            </button>
            <span className="sf-gallery-caption">
              {current + 1} / {count}
            </span>
          </>
        )}
      </div>
      {count > 1 && (
        <div className="sf-gallery-thumbs" role="tablist" aria-label="Product images">
          {images.map((image, position) => (
            <button
              key={`${position}-${image.url}`}
              type="button"
              role="tab"
              className="sf-gallery-thumb"
              aria-selected={position === current}
              aria-label={image.alt || `${title} — view ${position + 1}`}
              onClick={() => show(position)}
            >
              <StorefrontImage url={image.url} alt="" width={200} sizes="80px" />
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
