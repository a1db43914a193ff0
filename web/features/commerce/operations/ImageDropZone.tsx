import { ImagePlus } from 'lucide-react';
import { useRef } from 'react';

/** A click opens the file chooser, a drop is taken too; only images are read, as data URLs. */
export function ImageDropZone({ emptyText, previewAlt, preview, fileName, onImage }: { emptyText: string; previewAlt: string; preview: string | null; fileName: string | null; onImage: (dataUrl: string, name: string) => void }) {
  const input = useRef<HTMLInputElement>(null);
  const take = (file: File | undefined) => {
    if (!file || !file.type.startsWith('image/')) return;
    const reader = new FileReader();
    reader.onload = () => onImage(String(reader.result), file.name);
    reader.readAsDataURL(file);
  };
  return (
    <div
      className="drop-zone"
      role="button"
      tabIndex={0}
      onClick={() => input.current?.click()}
      onKeyDown={(event) => {
        if (event.key === 'Enter' || event.key === ' ') input.current?.click();
      }}
      onDragOver={(event) => event.preventDefault()}
      onDrop={(event) => {
        event.preventDefault();
        take(event.dataTransfer.files[0]);
      }}
    >
      <input ref={input} type="file" accept="image/*" hidden onChange={(event) => take(event.target.files?.[0])} />
      {preview ? (
        <>
          <img src={preview} alt={previewAlt} />
          <small>{fileName}</small>
        </>
      ) : (
        <>
          <ImagePlus size={22} aria-hidden="true" />
          <strong>{emptyText}</strong>
          <small>PNG, JPG or WEBP up to 8 MB</small>
        </>
      )}
    </div>
  );
}
