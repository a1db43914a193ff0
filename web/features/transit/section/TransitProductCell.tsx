import { Box } from 'lucide-react';

export function TransitProductCell({ name, sku, onOpen }: { name: string; sku: string; onOpen?: () => void }) {
  return (
    <div className="transit-product-cell">
      <Box size={16} aria-hidden="true" />
      <div>
        {onOpen ? (
          <button
            type="button"
            className="transit-product-link"
            onClick={(event) => {
              event.stopPropagation();
              onOpen();
            }}
          >
            {name}
          </button>
        ) : (
          <strong>{name}</strong>
        )}
        <span className="mono">{sku}</span>
      </div>
    </div>
  );
}
