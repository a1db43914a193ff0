import type { StorefrontVariant } from '../../api/StorefrontService';
import { pickVariant, variantAxes } from './variantChoice';

interface VariantPickerProps {
  variants: readonly StorefrontVariant[];
  selected: StorefrontVariant;
  onSelect(variant: StorefrontVariant): void;
}

export function VariantPicker({ variants, selected, onSelect }: VariantPickerProps) {
  const axes = variantAxes(variants);
  if (axes.length === 0) return null;
  return (
    <div className="sf-variant-picker">
      {axes.map((axis) => (
        <div key={axis.name} className="sf-variant-axis">
          <p className="sf-variant-axis-label">
            {axis.name}: <strong>{selected.options[axis.name]}</strong>
          </p>
          <div role="radiogroup" aria-label={axis.name} className="sf-variant-values">
            {axis.values.map((value) => {
              const target = pickVariant(variants, selected, axis.name, value);
              const active = selected.options[axis.name] === value;
              const soldOut = target.availability === 'out_of_stock';
              return (
                <button
                  key={value}
                  type="button"
                  role="radio"
                  aria-checked={active}
                  className={`sf-variant-value${active ? ' sf-variant-value-active' : ''}${soldOut ? ' sf-variant-value-sold-out' : ''}`}
                  onClick={() => onSelect(target)}
                >
                  {value}
                </button>
              );
            })}
          </div>
        </div>
      ))}
    </div>
  );
}
