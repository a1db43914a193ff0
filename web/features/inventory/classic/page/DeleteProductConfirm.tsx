import type { ClassicProduct } from '../api/ClassicProduct';
import { DANGER_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { ClassicModal } from '../../../../core/classic/ClassicModal';

interface DeleteProductConfirmProps {
  product: ClassicProduct;
  busy: boolean;
  onCancel: () => void;
  onConfirm: () => void;
}

export function DeleteProductConfirm({ product, busy, onCancel, onConfirm }: DeleteProductConfirmProps) {
  return (
    <ClassicModal
      title="Delete Product"
      footer={
        <>
          <button type="button" className={SECONDARY_BUTTON} disabled={busy} onClick={onCancel}>
            Cancel
          </button>
          <button type="button" className={DANGER_BUTTON} disabled={busy} onClick={onConfirm}>
            {busy ? 'Deleting...' : 'Delete'}
          </button>
        </>
      }
    >
      <h2 className="text-lg font-semibold text-slate-900">Delete Product</h2>
      <p className="text-sm text-slate-600">{`Are you sure you want to delete "${product.name}"? This cannot be undone.`}</p>
    </ClassicModal>
  );
}
