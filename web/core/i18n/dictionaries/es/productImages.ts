// Textos de las imágenes de productos de las pantallas clásicas y de la página pública del producto.
export const PRODUCT_IMAGES_ES = {
  product: {
    image: {
      upload: 'Subir imagen',
      remove: 'Quitar imagen',
      uploading: 'Subiendo...',
      alt: 'Foto del producto {{name}}',
    },
    gallery: {
      label: 'Galería del producto',
      thumbnailAlt: 'Imagen adicional {{index}} de {{name}}',
    },
    color: 'Color',
  },
  image: {
    defaultAlt: 'Imagen de reemplazo para un producto sin foto',
  },
  errors: {
    image: {
      optimize: 'No se pudo procesar esa imagen. Prueba con otra foto.',
      sizeType: 'No se pudo subir esa imagen. Usa un archivo JPEG, PNG o WebP de hasta 5 MB.',
      uploadFailed: 'La subida de la imagen no terminó. Inténtalo de nuevo.',
      removeFailed: 'No se pudo quitar la imagen. Inténtalo de nuevo.',
    },
  },
};
