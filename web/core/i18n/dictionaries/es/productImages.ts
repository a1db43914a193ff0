// Textos de las imágenes y del campo de color de las pantallas clásicas, y de la página pública del producto.
export const PRODUCT_IMAGES_ES = {
  product: {
    notFound: 'Producto no encontrado',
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
    colorPlaceholder: 'Busca o escribe un color',
    colorNoMatches: 'No hay colores que coincidan — el texto se guardará como color personalizado',
    colorHint: 'Elige un color de la lista para que se traduzca en el sitio web, o escribe el tuyo.',
  },
  common: {
    loading: 'Cargando…',
  },
  image: {
    defaultAlt: 'Imagen de reemplazo para un producto sin foto',
  },
  errors: {
    color: {
      tooLong: 'El color debe tener 50 caracteres o menos.',
    },
    image: {
      optimize: 'No se pudo procesar esa imagen. Prueba con otra foto.',
      sizeType: 'No se pudo subir esa imagen. Usa un archivo JPEG, PNG o WebP de hasta 5 MB.',
      uploadFailed: 'La subida de la imagen no terminó. Inténtalo de nuevo.',
      removeFailed: 'No se pudo quitar la imagen. Inténtalo de nuevo.',
    },
  },
};
