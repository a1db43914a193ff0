export interface ColorOption {
  key: string;
  en: string;
  es: string;
}

export const COLOR_VOCABULARY: readonly ColorOption[] = [
  { key: 'black', en: 'Black', es: 'Negro' },
  { key: 'white', en: 'White', es: 'Blanco' },
  { key: 'gray', en: 'Gray', es: 'Gris' },
  { key: 'silver', en: 'Silver', es: 'Plateado' },
  { key: 'stainless_steel', en: 'Stainless Steel', es: 'Acero inoxidable' },
  { key: 'slate', en: 'Slate', es: 'Pizarra' },
  { key: 'graphite', en: 'Graphite', es: 'Grafito' },
  { key: 'bisque', en: 'Bisque', es: 'Bizcocho' },
  { key: 'beige', en: 'Beige', es: 'Beige' },
  { key: 'cream', en: 'Cream', es: 'Crema' },
  { key: 'red', en: 'Red', es: 'Rojo' },
  { key: 'blue', en: 'Blue', es: 'Azul' },
  { key: 'navy', en: 'Navy', es: 'Azul marino' },
  { key: 'green', en: 'Green', es: 'Verde' },
  { key: 'yellow', en: 'Yellow', es: 'Amarillo' },
  { key: 'orange', en: 'Orange', es: 'Naranja' },
  { key: 'brown', en: 'Brown', es: 'Marrón' },
  { key: 'copper', en: 'Copper', es: 'Cobre' },
  { key: 'gold', en: 'Gold', es: 'Dorado' },
  { key: 'bronze', en: 'Bronze', es: 'Bronce' },
  { key: 'pink', en: 'Pink', es: 'Rosa' },
  { key: 'purple', en: 'Purple', es: 'Morado' },
];
