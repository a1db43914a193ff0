import { useState, type FormEvent } from 'react';
import { CommerceAlert } from '../kit/CommerceAlert';
import { CommerceFormFooter } from '../kit/CommerceFooters';
import { CommerceFormField } from '../kit/CommerceFormField';
import { CommerceModalHeader } from '../kit/CommerceModalHeader';
import { STORAGE_FULL_TEXT } from './demoListStore';
import type { CommerceDemoPromotion } from './demoOperations';
import { ImageDropZone } from './ImageDropZone';

const TYPES = ['Discount Voucher / Coupon', 'Content Banner (Hero)', 'Announcement Bar'];

/** `onSubmit` answers whether the promotion was kept; when it was not, the dialog says so and stays open. */
export function NewPromotionModal({ onSubmit, onClose }: { onSubmit: (promotion: CommerceDemoPromotion) => boolean; onClose: () => void }) {
  const [image, setImage] = useState<{ url: string; name: string } | null>(null);
  const [type, setType] = useState(TYPES[0]!);
  const [title, setTitle] = useState('');
  const [code, setCode] = useState('');
  const [expiration, setExpiration] = useState('');
  const [minSpend, setMinSpend] = useState('0');
  const [terms, setTerms] = useState('');
  const [error, setError] = useState<string | null>(null);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    const kept = onSubmit({ id: `P-${Date.now()}`, type, title, code, expiration, minSpend: Number(minSpend), terms, image: image?.url });
    if (!kept) setError(STORAGE_FULL_TEXT);
  };
  return (
    <form onSubmit={submit}>
      <CommerceModalHeader eyebrow="Growth" title="Create Promotion / Content" onClose={onClose} />
      <div className="modal-body">
        {error ? <CommerceAlert tone="danger">{error}</CommerceAlert> : null}
        <ImageDropZone emptyText="Upload or drag and drop campaign artwork" previewAlt="Campaign preview" preview={image?.url ?? null} fileName={image?.name ?? null} onImage={(url, name) => setImage({ url, name })} />
        <div className="form-grid">
          <CommerceFormField label="Promotion Type" wide>
            <select value={type} onChange={(event) => setType(event.target.value)}>
              {TYPES.map((name) => (
                <option key={name}>{name}</option>
              ))}
            </select>
          </CommerceFormField>
          <CommerceFormField label="Campaign Title">
            <input required placeholder="e.g. October Workshop Week" value={title} onChange={(event) => setTitle(event.target.value)} />
          </CommerceFormField>
          <CommerceFormField label="Coupon Code or Display Target">
            <input required placeholder="e.g. TOOLS15 or Homepage hero" value={code} onChange={(event) => setCode(event.target.value)} />
          </CommerceFormField>
          <CommerceFormField label="Expiration Date">
            <input required type="date" value={expiration} onChange={(event) => setExpiration(event.target.value)} />
          </CommerceFormField>
          <CommerceFormField label="Min Spend ($ USD)">
            <input type="number" min={0} step={0.01} value={minSpend} onChange={(event) => setMinSpend(event.target.value)} />
          </CommerceFormField>
          <CommerceFormField label="Applicable Terms & Conditions" wide>
            <textarea required rows={5} placeholder="Describe eligibility, exclusions, usage limits and delivery conditions" value={terms} onChange={(event) => setTerms(event.target.value)} />
          </CommerceFormField>
        </div>
      </div>
      <CommerceFormFooter onClose={onClose} submitLabel="Create Campaign" />
    </form>
  );
}
