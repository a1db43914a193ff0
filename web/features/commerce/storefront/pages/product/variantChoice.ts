import type { StorefrontVariant } from '../../api/StorefrontService';

export interface VariantAxis {
  name: string;
  values: string[];
}

/** Every option name across the variants, each with its values, both in the order first met. */
export function variantAxes(variants: readonly StorefrontVariant[]): VariantAxis[] {
  const axes = new Map<string, string[]>();
  for (const variant of variants) {
    for (const [name, value] of Object.entries(variant.options)) {
      const values = axes.get(name) ?? [];
      if (!values.includes(value)) values.push(value);
      axes.set(name, values);
    }
  }
  return [...axes].map(([name, values]) => ({ name, values }));
}

const sameOptions = (a: Record<string, string>, b: Record<string, string>) => {
  const keys = Object.keys(a);
  return keys.length === Object.keys(b).length && keys.every((key) => Object.hasOwn(b, key) && a[key] === b[key]);
};

/**
 * The variant a value leads to: the one matching the selected variant's options with this axis changed, else the
 * first with that value, else the selected variant itself.
 */
export function pickVariant(variants: readonly StorefrontVariant[], selected: StorefrontVariant, axis: string, value: string): StorefrontVariant {
  const wanted = { ...selected.options, [axis]: value };
  return (
    variants.find((variant) => sameOptions(variant.options, wanted)) ??
    variants.find((variant) => Object.hasOwn(variant.options, axis) && variant.options[axis] === value) ??
    selected
  );
}
