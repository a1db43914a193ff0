import { useState, type FormEvent } from 'react';
import { COMMERCE_DEMO_PRODUCTS, type CommerceDemoProduct } from '../demo/demoCatalogue';
import { CommerceAlert } from '../kit/CommerceAlert';
import { CommerceFormFooter } from '../kit/CommerceFooters';
import { CommerceFormField } from '../kit/CommerceFormField';
import { CommerceModalHeader } from '../kit/CommerceModalHeader';
import { drawProductId, STORAGE_FULL_TEXT } from './demoListStore';
import { ImageDropZone } from './ImageDropZone';

const CATEGORIES = ['Power Tools', 'Automotive', 'Electrical', 'Safety', 'Storage', 'Measurement'];

/** `onSubmit` answers whether the product was kept; when it was not, the dialog says so and stays open. */
export function NewProductModal({ takenIds, onSubmit, onClose }: { takenIds: ReadonlySet<string>; onSubmit: (product: CommerceDemoProduct) => boolean; onClose: () => void }) {
  const [image, setImage] = useState<{ url: string; name: string } | null>(null);
  const [title, setTitle] = useState('');
  const [category, setCategory] = useState(CATEGORIES[0]!);
  const [price, setPrice] = useState('');
  const [stock, setStock] = useState('');
  const [specification, setSpecification] = useState('');
  const [error, setError] = useState<string | null>(null);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    const units = Number(stock);
    const kept = onSubmit({
      id: drawProductId(takenIds),
      title,
      category,
      specification,
      price: Number(price),
      image: image?.url ?? COMMERCE_DEMO_PRODUCTS[0]!.image,
      stock: { main: units, north: units, express: units },
    });
    if (!kept) setError(STORAGE_FULL_TEXT);
  };
  return (
    <form onSubmit={submit}>
      <CommerceModalHeader eyebrow="Catalog" title="New Product" onClose={onClose} />
      <div className="modal-body">
        {error ? <CommerceAlert tone="danger">{error}</CommerceAlert> : null}
        <ImageDropZone emptyText="Upload or drag and drop an image" previewAlt="Product preview" preview={image?.url ?? null} fileName={image?.name ?? null} onImage={(url, name) => setImage({ url, name })} />
        <div className="form-grid">
          <CommerceFormField label="Product Title">
            <input required placeholder="e.g. Cordless Rotary Hammer" value={title} onChange={(event) => setTitle(event.target.value)} />
          </CommerceFormField>
          <CommerceFormField label="Category">
            <select required value={category} onChange={(event) => setCategory(event.target.value)}>
              {CATEGORIES.map((name) => (
                <option key={name}>{name}</option>
              ))}
            </select>
          </CommerceFormField>
          <CommerceFormField label="Price (USD)">
            <input required type="number" min={0} step={0.01} placeholder="0.00" value={price} onChange={(event) => setPrice(event.target.value)} />
          </CommerceFormField>
          <CommerceFormField label="Initial Stock">
            <input required type="number" min={0} placeholder="0" value={stock} onChange={(event) => setStock(event.target.value)} />
          </CommerceFormField>
          <CommerceFormField label="Technical Specifications" wide>
            <textarea required rows={4} placeholder="Add model, dimensions, performance and key specifications" value={specification} onChange={(event) => setSpecification(event.target.value)} />
          </CommerceFormField>
        </div>
      </div>
      <CommerceFormFooter onClose={onClose} submitLabel="Create Product" />
    </form>
  );
}
